#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane {

// A moment of the calendar.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    std::int64_t ticks = 0;  // since 1970-01-01 UTC

    // The machine's clock. Game code asks `Time().now` instead, which tests can move.
    static DateTime SystemNow();
    static DateTime FromUnixSeconds(std::int64_t seconds) { return {seconds * kTicksPerSecond}; }

    // Reads ISO 8601 with an optional fraction, and "Z", an offset, or neither for local time.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t UnixSeconds() const;
    DateTime PlusSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    std::string ToRoundTripText() const;  // "2026-03-01T09:30:00.1234567Z"
    std::string ToLocalText() const;      // "03/01/2026 10:30:00"

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace Quorvane
