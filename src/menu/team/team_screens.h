#pragma once

#include "menu/home/home_screen.h"
#include "menu/home/menu_stage.h"

namespace Quorvane::Vantrel {

// The team on the stage, its slots on the home screen, and the page with the race picker and the armour view.
void AddTeamScreens(Object& parent, const HomeScreen& home, const MenuStage& stage);

}  // namespace Quorvane::Vantrel
