/*
 * Turns amounts into text and back with a chosen decimal mark. Both directions go through the
 * plain form with a point, which is what fmt and from_chars work with whatever the locale.
 */
#include "wallet_sample/ui/number_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>

#include "base/text.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Tools {

// The library throws when the user's locale is not installed.
char NumberFormat::SystemDecimalMark() try {
    return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
} catch (const std::runtime_error&) {
    return '.';
}

std::string NumberFormat::Write(float amount) const {
    std::string text = fmt::format("{}", amount);
    std::ranges::replace(text, '.', decimalMark);
    return text;
}

std::optional<float> NumberFormat::ReadAmount(std::string_view text) const {
    std::string plain(Trim(text));
    std::ranges::replace(plain, decimalMark, '.');
    float amount = 0;
    const char* end = plain.data() + plain.size();
    // With a comma as mark, "1,5" gives 1.5, while "1,000.5" becomes "1.000.5" and fails because
    // parsing stops at the second point. Empty or overflowing text leaves the amount at 0, which
    // the next line refuses.
    const bool whole = std::from_chars(plain.data(), end, amount).ptr == end;
    return whole && amount > 0 && std::isfinite(amount) ? std::optional(amount) : std::nullopt;
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Tools
