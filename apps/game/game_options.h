#pragma once

#include <string>
#include <vector>

namespace Quorvane::Vantrel {

// What the command line can say about the game itself.
struct GameOptions {
    std::string scene = "Menu";
    bool dev = false;
};

}  // namespace Quorvane::Vantrel
