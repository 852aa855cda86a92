#pragma once

#include "menu/home/home_screen.h"

namespace Quorvane::Vantrel {

// The shop with its dialogs and its wallet, which last for the whole run, and its button on the home screen.
void AddShopScreen(Object& root, const HomeScreen& home);

}  // namespace Quorvane::Vantrel
