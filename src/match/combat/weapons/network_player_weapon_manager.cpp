/*
 * Builds a character's weapons from the arsenal and switches between them for all peers.
 * AddWeapons makes an inactive object for each weapon and puts its model in the hand.
 * UpdateWeaponData records the choice and sends RPC_EnableWeapon, whose handler activates the
 * chosen object, hides the others, and sets hands and animation to match. AttackWithWeapon then
 * uses what those two left in `currentWeapon` and `equippedWeapon`, so a weapon must have been
 * chosen first.
 */
#include "match/combat/weapons/network_player_weapon_manager.h"

#include "catalog/items/item_catalog.h"
#include "engine/render/model_instance.h"
#include "match/abilities/ability_control.h"
#include "match/abilities/zipline/zipline_rope.h"
#include "match/character/mover/third_person_controller.h"
#include "match/character/playable_character.h"
#include "match/combat/weapons/arsenal.h"
#include "match/combat/weapons/ranged_weapon.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel::Dredgeling {
namespace {

void AddPreview(RangedWeapon& weapon, const Object& character) {
    Object& object = weapon.GetObject();
    weapon.predictionObject = &object.Add<PredictionObject>();
    weapon.projection = &object.Add<Projection>();
    weapon.projection->trajectoryPoints = weapon.weaponData->previewPoints;
    weapon.projection->markRadius = weapon.weaponData->previewRadius;
    weapon.projection->shotRadius = weapon.weaponData->shotRadius;
    // The path starts close to the character, whose own colliders would otherwise end it at once.
    weapon.projection->shooter = &character;
}

Weapon& AddRangedWeapon(Object& object, const WeaponData& data, const Object& character, const Object& model) {
    auto& weapon = object.Add<RangedWeapon>(data);
    weapon.projectileIsParticleSystem = false;
    // A weapon that fires towards its nozzle gets one of its own under the aim, 0.2 behind the
    // weapon's origin; any other uses the muzzle of the model in the hand.
    weapon.nozzle = data.fireTowardsNozzel ? &object.AddChild("Nozzle") : model.Find("Muzzle");
    if (data.fireTowardsNozzel) weapon.nozzle->SetLocalPosition(kForward * -0.2f);
    if (data.IsLobbed()) AddPreview(weapon, character);
    return weapon;
}

Weapon& AddWeapon(const WeaponData& data, Object& character, Object& hand, Object& aim) {
    Object& model = AddModel(hand, data.model);
    Object& object = aim.AddChild(std::string(EnumName(data.weaponName)));
    model.SetActive(false);
    object.SetActive(false);
    object.SetLocalPosition(data.mount);
    object.Add<NetworkObject>();

    const bool isMelee = data.weaponType == WeaponType::Melee;
    Weapon& weapon = isMelee ? object.Add<Weapon>(data) : AddRangedWeapon(object, data, character, model);
    weapon.bearer = &character;
    weapon.model = &model;
    // Everything solid except the ground.
    weapon.targetLayer = Layers::kSolid.Without(Layers::kGround);
    if (!data.attackSound.empty()) weapon.attackSFX = &object.Add<AudioSource>(data.attackSound, AudioSource::kInWorld);
    return weapon;
}

}  // namespace

void NetworkPlayerWeaponManager::OnEnable() {
    // Gathers the character's own hit boxes, which UpdateWeaponData later hands to the chosen
    // weapon as `myColliders`.
    for (const Collider* collider : GetObject().GetAllInChildren<Collider>(true)) {
        if (collider->GetObject().layer == Layers::kHitBox) myDestructableColliders.insert(collider);
    }
}

Weapon* NetworkPlayerWeaponManager::FindWeapon(WeaponName name) const {
    const auto found = std::ranges::find(weapons, name, [](Weapon* weapon) { return weapon->weaponData->weaponName; });
    return found == weapons.end() ? nullptr : *found;
}

void NetworkPlayerWeaponManager::Equip(WeaponName name) {
    // Dereferences the result unchecked. That holds because AddWeapons mounts the whole arsenal,
    // which does not load with a weapon missing.
    UpdateWeaponData(*FindWeapon(name)->weaponData);
}

void NetworkPlayerWeaponManager::UpdateWeaponData(const WeaponData& newWeaponData) {
    // This pointer is set only on the peer that chooses; the others learn of the choice through
    // the call below and the networked `currentWeapon`.
    weaponData = &newWeaponData;
    RPC_EnableWeapon(newWeaponData.weaponName);
    if (Weapon* weapon = FindWeapon(newWeaponData.weaponName)) {
        currentWeapon = weapon;
        weapon->myColliders = myDestructableColliders;
    }
}

// One that is already out stays so: hiding it would end its attack, and with that the end of the turn.
void NetworkPlayerWeaponManager::EnableWeapon(WeaponName weaponName) {
    Weapon* chosen = FindWeapon(weaponName);
    // Tested before the loop activates the weapon, so choosing the one already out makes no sound.
    if (chosen && !chosen->GetObject().IsActive()) PlaySoundAt("weapons/equip", GetObject().Position());
    // For `None` the chosen pointer is null and matches no weapon, so all are hidden.
    for (Weapon* weapon : weapons) weapon->GetObject().SetActive(weapon == chosen);
    if (chosen) equippedWeapon = chosen->GetObject().Get<NetworkObject>();
    AbilityControl* camouflage = playableCharacter ? playableCharacter->abilityControl : nullptr;
    // A character that is already invisible has just drawn another model, so the camouflage has to
    // be told of it.
    if (chosen && camouflage && camouflage->isInvisible) camouflage->ChangeWeaponWithCamo(*chosen->model);
    PoseHandsFor(weaponName);
    thirdPersonController->SwitchAnimationState(weaponName);
}

void NetworkPlayerWeaponManager::PoseHandsFor(WeaponName weaponName) {
    // A melee weapon and its thrown twin share a pose. There is no default case, so a compiler can
    // warn when a new weapon is not handled.
    switch (weaponName) {
        case WeaponName::Rifle: return iK_Controls->EnableRifleIK();
        case WeaponName::Sword: return iK_Controls->EnableSwordIK();
        case WeaponName::Dagger:
        case WeaponName::Ranged_Dagger: return iK_Controls->EnableDaggerIK();
        case WeaponName::Axe:
        case WeaponName::Ranged_Axe: return iK_Controls->EnableAxeIK();
        case WeaponName::Grenade: return iK_Controls->EnableGrenadeIK();
        case WeaponName::Mortar: return iK_Controls->EnableMortarIK();
        case WeaponName::None: return;
    }
}

void NetworkPlayerWeaponManager::AttackWithWeapon() {
    Weapon* weapon = currentWeapon;
    if (!equippedWeapon.Get() || !weapon) return;
    thirdPersonController->StartAttackAnimation(weapon->weaponData->weaponName);
    // The animation starts and the pose is applied before the attack runs. Keep that order: a
    // muzzle sits on a model in the hand, so its position depends on the pose.
    thirdPersonController->animator->Pose();
    weapon->ExecuteAttack(GetObject(), playableCharacter->race);
}

void NetworkPlayerWeaponManager::CreateRope() {
    if (zipline) zipline->CreateRope();
}

void NetworkPlayerWeaponManager::StopZiplineMovement() {
    if (zipline) zipline->StopZiplineMovement();
}

// The models are made to the size of the hand, so they take no scale.
void NetworkPlayerWeaponManager::SyncWeaponPosition() {
    const Weapon* weapon = equippedWeapon.Get() ? equippedWeapon->Get<Weapon>() : nullptr;
    if (!weapon) return;
    // The pose is set after the change of parent, so that no offset from the former place remains.
    weapon->model->SetParent(weaponHolder);
    weapon->model->SetPose(weaponHolder->Position(), weaponHolder->Rotation());
}

// Leaves `thirdPersonController` and `zipline` null. The first must be set before a weapon is
// enabled or used, as both paths dereference it; the second is checked at each use.
NetworkPlayerWeaponManager& AddWeapons(Object& character, Animator& animator, Object& aim) {
    auto& manager = character.Add<NetworkPlayerWeaponManager>();
    manager.playableCharacter = character.Get<PlayableCharacter>();
    manager.iK_Controls = &character.Add<IK_Controls>(animator);
    // The animator's model must have this socket, since the loop below dereferences it.
    manager.weaponHolder = animator.GetObject().Find("Socket_Weapon");
    for (const WeaponData& data : Arsenal::Get().weapons) {
        manager.weaponsInventory.push_back(&data);
        // Follows the arsenal's order, so `weapons` and `weaponsInventory` match index by index.
        manager.weapons.emplace_back(&AddWeapon(data, character, *manager.weaponHolder, aim))->animator = &animator;
    }
    for (const char* id : {ItemIds::kHealthPotion, ItemIds::kShield}) {
        // A booster that the catalogue lacks is left out, so the list can be shorter than two or
        // empty.
        if (const auto* item = FindItem(ItemCatalog::Get().shop.boosters, id))
            manager.consumableInventory.push_back(item);
    }
    return manager;
}

}  // namespace Quorvane::Vantrel::Dredgeling
