#pragma once

#include "catalog/modes/game_name.h"
#include "engine/scene/object.h"

namespace Quorvane::Vantrel {

// Everything that peers spawn in a match. Once on every device.
void RegisterMatchTemplates();

void BuildMatchScene(Object& root, GameName mode);

}  // namespace Quorvane::Vantrel
