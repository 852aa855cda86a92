/*
 * Converts between text, calendar fields and a count of 100 ns ticks from the Unix epoch. `Parse`
 * passes one `Scanner` through `ReadFields`, `ReadFraction` and `ApplyZone` in that order, since
 * each takes its part off the front of what the last one left. The text counts only if nothing
 * remains at the end. Both formatters go through `UnixSeconds`, so they agree on which second a
 * moment belongs to.
 */
#include "base/date_time.h"

#include <fmt/chrono.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace Quorvane {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }
    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    bool Skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Takes exactly `digits` digits and fails on fewer; digits beyond that stay in the text for
    // the next step.
    bool Number(int digits, int& value) {
        for (value = 0; digits > 0 && AtDigit(); --digits) {
            value = value * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        return digits == 0;
    }

private:
    std::string_view rest;
};

std::optional<std::tm> ReadFields(Scanner& in) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const bool complete = in.Number(4, year) && in.Skip('-') && in.Number(2, month) && in.Skip('-') &&
                          in.Number(2, day) && in.Skip('T') && in.Number(2, hour) && in.Skip(':') &&
                          in.Number(2, minute) && in.Skip(':') && in.Number(2, second);
    if (!complete || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // Catches days that the month lacks: 2025-02-29 fails here, 2024-02-29 passes.
    if (!(std::chrono::year(year) / month / day).ok()) return std::nullopt;
    // `tm` counts months from 0 and years from 1900; the final -1 leaves it to `mktime` to find
    // out whether daylight saving applies.
    return std::tm{second, minute, hour, day, month - 1, year - 1900, 0, 0, -1};
}

std::int64_t ReadFraction(Scanner& in) {
    if (!in.Skip('.')) return 0;
    std::int64_t ticks = 0;
    int digit = 0;
    // ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. From the eighth digit on the
    // weight is 0, so further digits are consumed but add nothing.
    for (auto weight = DateTime::kTicksPerSecond / 10; in.Number(1, digit); weight /= 10) ticks += digit * weight;
    return ticks;
}

std::optional<std::int64_t> ApplyZone(Scanner& in, std::tm fields) {
    if (in.AtEnd()) return std::mktime(&fields);
    if (in.Skip('Z')) return timegm(&fields);

    const int sign = in.Skip('+') ? 1 : in.Skip('-') ? -1 : 0;
    int hours = 0, minutes = 0;
    if (sign == 0 || !in.Number(2, hours) || !in.Skip(':') || !in.Number(2, minutes)) return std::nullopt;
    // An offset says how far local time is ahead of UTC, so it is subtracted: 10:30 at "+01:00" is
    // 09:30 UTC.
    return timegm(&fields) - sign * (hours * 3600 + minutes * 60);
}

}  // namespace

DateTime DateTime::SystemNow() {
    return {std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count()};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in(text);
    const auto fields = ReadFields(in);
    if (!fields) return std::nullopt;
    const std::int64_t fraction = ReadFraction(in);
    const auto seconds = ApplyZone(in, *fields);
    if (!seconds || !in.AtEnd()) return std::nullopt;
    return DateTime{*seconds * kTicksPerSecond + fraction};
}

std::int64_t DateTime::UnixSeconds() const {
    // Rounds down also before 1970: -1 tick lies in second -1, which leaves `ToRoundTripText` a
    // fraction of 9,999,999 and not a negative one.
    return std::chrono::floor<std::chrono::seconds>(Ticks(ticks)).count();
}

DateTime DateTime::PlusSeconds(double seconds) const {
    return {ticks + std::llround(seconds * kTicksPerSecond)};
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

std::string DateTime::ToRoundTripText() const {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}Z", fmt::gmtime(UnixSeconds()),
                       ticks - UnixSeconds() * kTicksPerSecond);
}

std::string DateTime::ToLocalText() const {
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::localtime(UnixSeconds()));
}

}  // namespace Quorvane
