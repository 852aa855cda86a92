#pragma once

#include <string>

namespace Quorvane::Bench {

struct FrameOptions {
    std::string map = "jungle";
    float seconds = 10;
    std::string pictures;  // a folder
    bool smash = false;    // break the longest chain of props as the timing starts
};

// Draws one player's screen of a 4v4 at 1280x720 as fast as it can. The other seven devices' frames count too.
// Given a folder, it saves pictures of those views and of the map's own cameras instead.
void RunFrame(const FrameOptions& options);

}  // namespace Quorvane::Bench
