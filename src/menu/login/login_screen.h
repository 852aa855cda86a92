#pragma once

#include "menu/home/menu_stage.h"

namespace Quorvane::Vantrel {

// The logo and the two forms, with a few heroes on the stage for as long as they are shown.
void AddLoginScreen(Object& parent, const MenuStage& stage);

}  // namespace Quorvane::Vantrel
