#pragma once

#include "match/character/playable_character.h"
#include "match/combat/weapons/weapon_data.h"

namespace Quorvane::Testing {

// The yaw and the pitch of a line of sight.
Vec2 FacingAlong(Vec3 sight);
Vec3 ChestOf(const Vantrel::PlayableCharacter& character);

// The yaw and pitch at which `weapon` would hit `target` from where the shooter stands. Nothing when there is none.
std::optional<Vec2> FindShot(const Vantrel::PlayableCharacter& shooter, Vantrel::WeaponName weapon,
                             const Vantrel::PlayableCharacter& target);
// The same for any object, aimed at `mark` on it, its feet when lobbed.
std::optional<Vec2> FindShotAt(const Vantrel::PlayableCharacter& shooter, Vantrel::WeaponName weapon,
                               const Object& target, Vec3 mark);

}  // namespace Quorvane::Testing
