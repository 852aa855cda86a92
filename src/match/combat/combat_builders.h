#pragma once

#include "engine/scene/object.h"

namespace Quorvane {
class LineRenderer;
}

namespace Quorvane::Vantrel {

// Projectiles and their effects. Once on every device.
void RegisterCombatTemplates();

// Lets a character move, aim, fight and be hit, and gives it its turn HUD. `character` already has its
// `PlayableCharacter` and `PlayableCharacterData`, and `model` is its lasting skeleton.
void AddCombatTo(Object& character, Object& model);

// The camera rig, the minimap and the effect pools. Gives the line that shots are previewed with.
LineRenderer& AddCombatScene(Object& root);

}  // namespace Quorvane::Vantrel
