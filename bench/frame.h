#pragma once

#include <string>

namespace Quorvane::Bench {

struct FrameOptions {
    std::string map = "jungle";
    float seconds = 10;
    std::string pictures;  // a folder
};

// Draws a map with eight running characters at 1280x720 as fast as it can, from a camera that follows each in turn.
// Given a folder, it saves pictures of those views and of the map's own cameras instead.
void RunFrame(const FrameOptions& options);

}  // namespace Quorvane::Bench
