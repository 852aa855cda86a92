#pragma once

#include "menu/home/home_screen.h"

namespace Quorvane::Vantrel {

// The settings and, for a `developer`, the developer panel, each with a button in the home screen's header.
void AddSettingsScreens(Object& root, const HomeScreen& home, bool developer);

}  // namespace Quorvane::Vantrel
