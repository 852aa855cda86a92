#pragma once

#include <optional>
#include <string>

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Tools {

// How amounts are written and read. `Service<NumberFormat>()` is the device's.
struct NumberFormat {
    static NumberFormat Invariant() { return {'.'}; }
    static char SystemDecimalMark();

    std::string Write(float amount) const;
    // Also takes a point. Nothing unless it is a finite number above zero.
    std::optional<float> ReadAmount(std::string_view text) const;

    char decimalMark = SystemDecimalMark();
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Tools
