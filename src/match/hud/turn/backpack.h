#pragma once

#include "kit/style/style.h"
#include "match/combat/weapons/network_player_weapon_manager.h"

namespace Quorvane::Vantrel::Dredgeling {

// Whether the local player may use it.
bool IsUnlocked(const WeaponData& weapon);

// The panel in which a weapon or a consumable is picked. Tiles are named after their weapon or their item's ID.
class Backpack final : public Component {
public:
    // It starts hidden.
    static Backpack& Build(Object& parent);

    // Makes the tiles anew from what the character carries and the player owns.
    void Stock(const NetworkPlayerWeaponManager& weaponManager);

    Signal<const WeaponData&> onWeaponPicked;
    Signal<const BoosterItem&> onConsumed;  // the profile has already lost it
    Signal<> onClose;

private:
    void AddWeaponButton(const WeaponData& weapon, bool isHeld);
    void AddConsumableButton(const BoosterItem& item);
    void Consume(const BoosterItem& item);

    Object* weaponInconsParent = nullptr;
    Object* consumableInconsParent = nullptr;
};

}  // namespace Quorvane::Vantrel::Dredgeling
