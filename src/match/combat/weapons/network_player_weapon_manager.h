#pragma once

#include "catalog/items/item.h"
#include "match/combat/weapons/ik_controls.h"
#include "match/combat/weapons/weapon.h"

namespace Quorvane::Utilities::Demo {
class ThirdPersonController;
}

namespace Quorvane::Vantrel {
class PlayableCharacter;
class ZiplineRope;
}  // namespace Quorvane::Vantrel

namespace Quorvane::Vantrel::Dredgeling {

// A character's weapons and supplies. Its owner chooses the weapon, and every peer shows it.
class NetworkPlayerWeaponManager final : public NetworkBehaviour {
public:
    void UpdateWeaponData(const WeaponData& newWeaponData);
    // Between a melee weapon and its thrown twin.
    void ToggleDaggerThrowMode(bool toggle) { Equip(toggle ? WeaponName::Ranged_Dagger : WeaponName::Dagger); }
    void ToggleAxeThrowMode(bool toggle) { Equip(toggle ? WeaponName::Ranged_Axe : WeaponName::Axe); }
    // Does nothing while nothing is equipped.
    void AttackWithWeapon();

    // Empty for `None`.
    Weapon* FindWeapon(WeaponName name) const;

    // The zipline's rope: the HUD shoots it, and the ride, the mover or the turn's end take it down.
    void CreateRope();
    void StopZiplineMovement();

    Rpc<WeaponName> RPC_EnableWeapon{this, From::Anyone, To::All, &NetworkPlayerWeaponManager::EnableWeapon};
    Rpc<> RPCSyncWeaponPosition{this, From::Anyone, To::All, &NetworkPlayerWeaponManager::SyncWeaponPosition};
    // Nobody else sees the rope, so there is nothing to show.
    Rpc<> RPCShowZiplineToAll{this, From::Anyone, To::All, [] {}};

    Networked<NetworkObject*> equippedWeapon{this};
    Networked<Weapon*> currentWeapon{this};

    const WeaponData* weaponData = nullptr;
    std::vector<const WeaponData*> weaponsInventory;
    std::vector<const BoosterItem*> consumableInventory;
    // Set by the HUD while it aims.
    bool canShowTrajectory = false;
    bool canShowZiplineTrajectory = false;

    std::vector<Weapon*> weapons;
    PlayableCharacter* playableCharacter = nullptr;
    Utilities::Demo::ThirdPersonController* thirdPersonController = nullptr;
    IK_Controls* iK_Controls = nullptr;
    Object* weaponHolder = nullptr;
    ZiplineRope* zipline = nullptr;

private:
    void OnEnable() override;
    void Equip(WeaponName name);
    void EnableWeapon(WeaponName weaponName);
    void PoseHandsFor(WeaponName weaponName);
    void SyncWeaponPosition();

    std::set<const Collider*> myDestructableColliders;
};

// Mounts every weapon of the arsenal, hidden. Their models go in the hand; they strike and launch from under `aim`.
NetworkPlayerWeaponManager& AddWeapons(Object& character, Animator& animator, Object& aim);

}  // namespace Quorvane::Vantrel::Dredgeling

namespace Quorvane::Vantrel {
using Dredgeling::NetworkPlayerWeaponManager;
}
