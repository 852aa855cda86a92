#pragma once

#include "match/character/playable_character.h"
#include "match/combat/weapons/weapon_data.h"

namespace Quorvane::Testing {

// The nearest pickup within `reach` metres of `character`, on the current device.
std::optional<Vec3> FindPickup(const Vantrel::PlayableCharacter& character, float reach);

// The yaw and pitch at which `weapon` would hit a whole crate on the ground from where the shooter stands.
std::optional<Vec2> FindShotAtCrate(const Vantrel::PlayableCharacter& shooter, Vantrel::WeaponName weapon);

}  // namespace Quorvane::Testing
