#pragma once

#include "menu/home/home_screen.h"

namespace Quorvane::Vantrel {

// The home screen's counters and avatar picker, the objectives and the leaderboard.
void AddProgressScreens(Object& root, const HomeScreen& home);

}  // namespace Quorvane::Vantrel
