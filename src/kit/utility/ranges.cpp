/*
 * Prints both kinds of range through one shared format: 1 and 5 give "Min:1/Max:5".
 */
#include "kit/utility/ranges.h"

#include <fmt/core.h>

namespace Quorvane::Vantrel {

constexpr auto kRangeFormat = "Min:{0}/Max:{1}";

std::string FloatRange::ToString() const {
    return fmt::format(kRangeFormat, Minimum, Maximum);
}

std::string IntRange::ToString() const {
    return fmt::format(kRangeFormat, Minimum, Maximum);
}

}  // namespace Quorvane::Vantrel
