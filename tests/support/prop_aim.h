#pragma once

#include "match/character/playable_character.h"
#include "match/combat/weapons/weapon_data.h"

namespace Quorvane::Testing {

// The facing at which `weapon` would hit the nearest prop still standing within `range` metres. Nothing when there
// is none.
std::optional<Vec2> FindPropShot(const Vantrel::PlayableCharacter& shooter, Vantrel::WeaponName weapon,
                                 float range = 25);

}  // namespace Quorvane::Testing
