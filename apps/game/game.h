#pragma once

#include "game/game_options.h"

namespace Quorvane::Vantrel {

// Makes the current device a copy of Vantrel: registers the scenes, connects the floors to each other, and asks for the
// first scene. The platform's services are provided beforehand, by main() or by a test.
void InstallGame(const GameOptions& options);

}  // namespace Quorvane::Vantrel
