#pragma once

namespace Quorvane::Bench {

struct StartOptions {};

// Starts the game as its program does, in an offscreen window with a fresh profile, and prints how long it took from
// the process's start to the first drawn frame of the login screen, and how long the slowest map's match scene takes
// from the request to its first drawn frame.
void RunStart(const StartOptions& options);

}  // namespace Quorvane::Bench
