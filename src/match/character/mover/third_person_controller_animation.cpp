/*
 * Sets the animator's flags for stances, attacks and death, and adjusts the pose to aim, crouch
 * and landing. The table of grips ties each weapon to its flags; an attack flag stays set until
 * the clip's own event comes back through AnimationEvents. The per-frame steps read the turn, the
 * camera pitch and the animator's flags instead of local input, so they also work on copies that
 * others own.
 */
#include "match/character/mover/input_glue.h"
#include "match/character/mover/third_person_controller.h"
#include "match/character/playable_character.h"
#include "match/combat/network_effect.h"
#include "match/combat/weapons/network_player_weapon_manager.h"

namespace Quorvane::Utilities::Demo {
namespace {

using Vantrel::WeaponName;

// The animator's parameters for a way of holding a weapon.
struct Grip {
    WeaponName weapon;
    const char* stance;
    // Null where a weapon has no attack flag; the loops below skip it.
    const char* attack;
};

constexpr Grip kGrips[] = {
    {WeaponName::Rifle, "gunner", nullptr},         {WeaponName::Sword, "sworder", "swordattack"},
    {WeaponName::Dagger, "dagger", "daggerattack"}, {WeaponName::Grenade, "grenader", "grenadethrow"},
    {WeaponName::Axe, "axer", "axeattack"},         {WeaponName::Mortar, "morter", nullptr},
};

// Whatever is thrown is held like the grenade.
bool Fits(const Grip& grip, WeaponName weapon) {
    const bool isThrown = weapon == WeaponName::Ranged_Axe || weapon == WeaponName::Ranged_Dagger;
    // Ranged_Axe matches the Grenade row, so it sets "grenader" and not "axer".
    return grip.weapon == (isThrown ? WeaponName::Grenade : weapon);
}

}  // namespace

void ThirdPersonController::SwitchAnimationState(WeaponName weapon) {
    // Writes false as well as true, so the previous weapon's stance is cleared in the same pass.
    for (const Grip& grip : kGrips) animator->SetBool(grip.stance, Fits(grip, weapon));
}

void ThirdPersonController::StartAttackAnimation(WeaponName weapon) {
    for (const Grip& grip : kGrips) {
        if (grip.attack && Fits(grip, weapon)) animator->SetBool(grip.attack, true);
    }
}

void ThirdPersonController::TurnOffAttackAnimation() {
    // The caller does not say which weapon attacked, so every attack flag is lowered.
    for (const Grip& grip : kGrips) {
        if (grip.attack) animator->SetBool(grip.attack, false);
    }
}

void ThirdPersonController::DeathOn() {
    capsuleCollider->SetEnabled(false);
    animator->SetBool("Death", true);
    // Once the mover is disabled LeanWithAim no longer runs, so the chest would stay bent as it
    // last was.
    animator->Bend("Chest", kNoRotation);
    SetEnabled(false);
}

// A rifle points where the camera does. Anything else only leans that way.
void ThirdPersonController::LeanWithAim() {
    constexpr float kRate = 18, kLeanShare = 0.4f;
    const bool hasTurn = playableCharacter->HasTurn();
    if (!hasTurn && std::abs(shownPitch) < 0.1f) return;

    const Vantrel::Weapon* weapon = weaponManager->currentWeapon;
    const bool points = weapon && weapon->weaponData->weaponType == Vantrel::WeaponType::Ranged;
    // At a camera pitch of 30 degrees a ranged weapon bends the chest by 30 and anything else by
    // 12. Without the turn the target is 0, and the early return above ends the easing once the
    // lean is below 0.1.
    const float pitch = hasTurn ? cameraReferences->Pitch() * (points ? 1 : kLeanShare) : 0;
    shownPitch = Lerp(shownPitch, pitch, EaseShare(kRate, Time().deltaTime));
    animator->Bend("Chest", Euler(shownPitch, 0, 0));
}

void ThirdPersonController::FitHitBox() {
    if (animator->GetBool("Crouch") == shownCrouched) return;
    shownCrouched = !shownCrouched;
    const float height = shownCrouched ? kCrouchedHeight : kStandingHeight;
    // Centring it at half the height keeps the bottom at the feet: 0.675 up for a crouched height
    // of 1.35.
    capsuleCollider->Resize(height, kUp * height / 2.f);
}

void ThirdPersonController::NoticeLanding() {
    constexpr float kShortestFall = 0.3f;
    // The exchange resets the timer on every grounded frame, so a fall of 0.4 seconds plays the
    // effect once, and one of 0.3 or less plays none.
    if (!animator->GetBool("Grounded")) {
        secondsAirborne += Time().deltaTime;
    } else if (std::exchange(secondsAirborne, 0) > kShortestFall) {
        Vantrel::PlayEffectLook({.particles = "effects/dust.json", .sound = "character/land"}, GetObject().Position());
    }
}

void AnimationEvents::Dispatch(const std::string& event) {
    if (event == "PlayWalkSFX") PlayWalkSFX();
    if (event == "PlayRunSFX") PlayRunSFX();
    if (event == "PlayJumpSFX") PlayJumpSFX();
    if (event == "HitOff") mover.HitOff();
    if (event == "TurnOffAttackAnimation") mover.TurnOffAttackAnimation();
}

}  // namespace Quorvane::Utilities::Demo
