#pragma once

#include <string>

namespace Quorvane::Vantrel {

inline constexpr const char* kNoPiece = "default";

// The item IDs of what one character wears.
struct Outfit {
    std::string headItemID = kNoPiece;
    std::string handItemID = kNoPiece;
    std::string torsoItemID = kNoPiece;
    std::string legItemID = kNoPiece;
};

}  // namespace Quorvane::Vantrel
