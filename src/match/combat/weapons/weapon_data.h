#pragma once

#include "engine/scene/template.h"

namespace Quorvane::Vantrel {

struct StatusEffectData;

// Peers know these by number.
enum class WeaponName { None, Rifle, Sword, Dagger, Grenade, Axe, Mortar, Ranged_Axe, Ranged_Dagger };
// Chooses the aim camera and the HUD's aim controls.
enum class WeaponType { Melee, Ranged, Throwable, Mortar };
// What a projectile does at its first contact.
enum class ReactionType { Explode, DelayedExplode, DamageDirect, DamageAndContinue };

struct WeaponData {
    // Such a weapon is not in the backpack: aiming its melee twin takes it out.
    bool IsThrownTwin() const {
        return weaponName == WeaponName::Ranged_Axe || weaponName == WeaponName::Ranged_Dagger;
    }
    // Its shots fly in an arc, which is previewed.
    bool IsLobbed() const { return weaponType == WeaponType::Throwable || weaponType == WeaponType::Mortar; }

    std::string name;
    std::string hint;  // why to pick it, in a few words
    std::string UnlockID;
    WeaponName weaponName = WeaponName::None;
    WeaponType weaponType = WeaponType::Melee;
    std::string weaponIcon;

    int damage = 5;
    float damageRadius = 1;
    float vfxScaleMultiplier = 1;
    Template excuteVFX;  // at the nozzle, as the attack starts
    Template onHitVFX;   // where it explodes
    bool causeKnockback = true;
    float knockbackAmount = 10;
    float delayBeforeAttack = 0;
    float delayBeforeAttack_jump = 0;
    std::vector<const StatusEffectData*> statusEffectsOnDamage;

    Template projectileTemplate;
    float shotRadius = 0.1f;  // of the projectile's sphere, in metres
    int previewPoints = 50;
    float previewRadius = 0.5f;  // of the ring where it will land
    float bulletsPerBurst = 1;
    float fireRatePS = 1;
    bool fireWithForce = false;
    bool fireTowardsNozzel = false;  // along the weapon's own axis, instead of towards the crosshair
    Vec3 extraForceInDirection{};    // added to the direction, in the world's frame
    float projectileSpeed = 20;
    float damageDelay = 0.2f;
    ReactionType reactionAfterHit = ReactionType::Explode;

    // How it is put on a character.
    std::string model;
    Vec3 mount{};            // where it strikes or launches, in the frame of the character's aim
    std::string recoilClip;  // for those whose stance has no attack of its own
    std::string attackSound;
    float attackSoundDelay = 0;
    Template strikeVFX;  // when it hurts something
};

}  // namespace Quorvane::Vantrel
