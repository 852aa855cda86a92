#pragma once

#include <map>

#include "catalog/abilities/ability.h"
#include "match/combat/weapons/weapon_data.h"
#include "support/thumbs.h"

namespace Quorvane::Testing {

// Plays the turns of one device for as long as it lives, as a person would: it sees the match, and acts only by
// touching the HUD. It moves on a little in each of its device's frames, so just run the harness.
//
//     std::list<ScriptedPlayer> scripts;
//     for (Device* player : match.players) scripts.emplace_back(match, *player, seed++);
//     match.RunUntil([&] { return match.HasResult(); }, 1800);
class ScriptedPlayer final : public Tracked {
public:
    ScriptedPlayer(Harness& harness, Device& device, std::uint64_t seed);
    // A turn belongs to its character, which may outlive the script of a player who quits.
    ~ScriptedPlayer() override { std::ranges::for_each(routines, &RoutineHandle::Stop); }

    // Put every weapon, or both race abilities, into a device's profile.
    static void UnlockAllWeapons(Device& device);
    static void UnlockAbilities(Device& device);

    // Otherwise it goes for whichever it has used least, and now and then for a prop rather than an enemy.
    std::optional<Vantrel::WeaponName> onlyWeapon;
    std::map<Vantrel::WeaponName, int> attacks;
    std::map<Vantrel::AbilityID, int> abilitiesUsed;
    // Its thumb is about to come down on the shoot button.
    Signal<Vantrel::WeaponName> onAimed;

private:
    struct Attack {
        Vantrel::WeaponName weapon;
        Handle<Vantrel::PlayableCharacter> target;
        Vec2 facing;
    };

    Routine Play();
    Routine TakeTurn();
    Routine UseSupplies();
    Routine Scavenge();
    Routine RideZipline();
    Routine UseAbility();
    Routine Fly(std::string button);
    Routine Teleport(std::string button);
    Routine Approach(Vantrel::WeaponName weapon);
    Routine Walk(std::vector<Vec3> route);
    Routine Equip(Vantrel::WeaponName weapon);
    Routine Fire(Attack attack);
    Routine CentreCrosshair(Handle<Vantrel::PlayableCharacter> target);

    std::vector<Vantrel::WeaponName> WeaponsByPreference();
    std::vector<Vantrel::PlayableCharacter*> EnemiesByDistance() const;
    std::optional<Attack> FindAttack(Vantrel::WeaponName weapon) const;
    Attack ChooseAttack(const std::vector<Vantrel::WeaponName>& weapons) const;
    std::optional<Attack> CrateToShoot();
    // At the nearest prop that one of them can hit, or else as `ChooseAttack`.
    Attack AttackOnProp(const std::vector<Vantrel::WeaponName>& weapons) const;

    Thumbs thumbs;
    Random random;
    Handle<Vantrel::PlayableCharacter> character;  // whose turn it is playing
    std::vector<RoutineHandle> routines;
};

}  // namespace Quorvane::Testing
