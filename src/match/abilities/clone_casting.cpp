/*
 * Casts a character's decoy: the owner spawns it and sends word of its armour, and the receiving
 * side dresses it to match the caster. The armour IDs come from this device's SelectedRaceData and
 * so travel with the call. The name, health, shield and weapon are read from the character when
 * the call is handled.
 */
#include "match/abilities/phasing_clone.h"
#include "match/character/mover/third_person_controller.h"
#include "match/character/playable_character.h"
#include "match/character/playable_character_data.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/flow/network_player.h"
#include "match/flow/player_object.h"
#include "session/selected_race_data.h"

namespace Quorvane::Vantrel {

// On the owner. Its team slot names the armour that the clone wears.
NetworkObject* PlayableCharacter::SpawnPhasingClone() {
    // Returns null, with nothing spawned, when the clone list is full or the character has no
    // player.
    if (clones.IsFull() || !playerObject) return nullptr;
    const auto& slots = playerObject->playerObject.playableCharacters;
    // The character's position among its player's slots is also its index into the team's armour:
    // the second slot gives 1.
    const auto slot = static_cast<int>(std::ranges::find(slots, Handle<PlayableCharacter>(this)) - slots.begin());
    const SelectedRaceData& team = *SelectedRaceData::Instance();

    const Object& object = GetObject();
    NetworkObject& clone = Spawn(PhasingClone::kTemplate, object.Position(), object.Rotation());
    clones.Add(&clone);
    RPC_InitialiseClone(team.ReturnHeadItemID(slot), team.ReturnHandItemID(slot), team.ReturnTorsoItemID(slot),
                        team.ReturnLegItemID(slot), &clone);
    return &clone;
}

void PlayableCharacter::InitialiseClone(const std::string& head, const std::string& hand, const std::string& torso,
                                        const std::string& leg, NetworkObject* clone) {
    // A missing clone, or one without the component, is passed over.
    PhasingClone* phasing = clone ? clone->Get<PhasingClone>() : nullptr;
    if (!phasing) return;
    const PlayableCharacterData& data = *playableCharacterData;
    // An unarmed character has no current weapon, and its clone gets WeaponName::None.
    const Weapon* weapon = playerWeaponManager->currentWeapon;
    const CloneLook look{
        .name = NickName.Get(),
        .race = race,
        .teamName = teamID,
        .health = data.CurrentHealth,
        .maxHealth = data.MaxHealth,
        .shield = data.CurrentShield,
        .MaxShield = data.MaxShield,
        .headItemID = head,
        .handItemID = hand,
        .torsoItemID = torso,
        .legItemID = leg,
        .weapon = weapon ? weapon->weaponData->weaponName : WeaponName::None,
    };
    phasing->InitialiseClone(*this, *thirdPersonController->animator, playerWeaponManager->iK_Controls->currentIK,
                             look);
}

}  // namespace Quorvane::Vantrel
