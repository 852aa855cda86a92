/*
 * Plays turns as nested routines. Play waits until this device's own character has the turn,
 * starts TakeTurn on it, and stops that routine once the turn has gone elsewhere. A turn goes
 * through supplies, ability, pickup and zipline, and then spends its shot on a crate, a prop, an
 * enemy or the air. Decisions read the match directly, while actions go through `thumbs`. The
 * steps share `character`, which has to be set before a turn starts, and the routines started here
 * are recorded in `routines`, which the destructor stops.
 */
#include "support/scripted_player.h"

#include "base/enum_names.h"
#include "base/waits.h"
#include "engine/camera/camera.h"
#include "match/character/playable_character_data.h"
#include "match/combat/weapons/arsenal.h"
#include "match/flow/level_controller.h"
#include "match/hud/turn/player_ui.h"
#include "profile/save/save_manager.h"
#include "support/drop_finder.h"
#include "support/marksman.h"
#include "support/prop_aim.h"
#include "support/route.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

constexpr float kSecondsToAttack = 11;  // of the turn, kept for aiming
constexpr float kRunningStick = 0.9f;
constexpr float kPropShare = 0.15f;  // of turns, in which it takes a shot at a prop if it can

// Null without a level, between turns, or when another device has authority over the active
// character, so a script does not play somebody else's turn.
PlayableCharacter* OwnCharacterWithTurn() {
    const LevelController* level = LevelController::instance();
    PlayableCharacter* active = level ? level->activePlayableCharacter.Get() : nullptr;
    return active && active->HasTurn() && active->HasStateAuthority() ? active : nullptr;
}

// The backpack's tile for it.
WeaponName TileOf(WeaponName weapon) {
    // A ranged form shares the tile of its plain weapon. Equip takes a weapon that differs from
    // its tile as one that needs the Aim tap.
    if (weapon == WeaponName::Ranged_Axe) return WeaponName::Axe;
    return weapon == WeaponName::Ranged_Dagger ? WeaponName::Dagger : weapon;
}

bool MayUse(WeaponName weapon) {
    const Arsenal& arsenal = Arsenal::Get();
    return Dredgeling::IsUnlocked(*arsenal.Find(weapon)) && Dredgeling::IsUnlocked(*arsenal.Find(TileOf(weapon)));
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(Harness& harness, Device& device, std::uint64_t seed)
    : thumbs(Hands(harness, device)), random(seed) {
    device.With([this] { Play().Start(Watch(), routines); });
}

void ScriptedPlayer::UnlockAllWeapons(Device& device) {
    const App::Scope scope(device.app);
    for (const WeaponData& weapon : Arsenal::Get().weapons) {
        if (!weapon.UnlockID.empty()) LiveProfile().UnlockItem(weapon.UnlockID);
    }
    SaveManager::instance()->AutoSave();
}

// A turn may end at any moment, whatever the thumbs are in the middle of.
Routine ScriptedPlayer::Play() {
    while (true) {
        co_await Until([] { return OwnCharacterWithTurn() != nullptr; });
        character = OwnCharacterWithTurn();
        const RoutineHandle turn = TakeTurn().Start(character->Watch(), routines);
        // This waits for the turn to pass, not for TakeTurn to end. A script that has fired early
        // therefore idles here instead of starting a second round in the same turn.
        co_await Until([this] { return !character || character != OwnCharacterWithTurn(); });
        // Stopped first, so that the routine cannot put a thumb down again after LiftAll.
        turn.Stop();
        thumbs.LiftAll();
    }
}

Routine ScriptedPlayer::TakeTurn() {
    co_await Seconds(random.Range(1.4f, 2.f));
    co_await UseSupplies();
    co_await UseAbility();
    co_await Scavenge();
    co_await RideZipline();
    if (const auto crate = CrateToShoot()) {
        co_await Equip(crate->weapon);
        co_await Fire(*crate);
        co_return;
    }
    const std::vector<WeaponName> weapons = WeaponsByPreference();
    // Only the favourite weapon decides where it walks. The attack is chosen afterwards, from the
    // place where it ended up, and may use another weapon from the list.
    co_await Approach(weapons.front());
    const bool atProp = random.Value() < kPropShare && !onlyWeapon;
    const Attack attack = atProp ? AttackOnProp(weapons) : ChooseAttack(weapons);
    co_await Equip(attack.weapon);
    co_await Fire(attack);
}

Routine ScriptedPlayer::UseSupplies() {
    const bool isHurt = character->playableCharacterData->CurrentHealth < PlayableCharacterData::kFullHealth / 2;
    const char* item = isHurt ? ItemIds::kHealthPotion : ItemIds::kShield;
    if (!LiveProfile().IsItemUnlocked(item) || random.Value() < 0.5f) co_return;
    co_await thumbs.Tap("Backpack");
    co_await Seconds(0.4f);
    co_await thumbs.Tap(fmt::format("Consumables/{}", item));
}

// Now and then it walks over a pickup near by, when that leaves time to attack.
Routine ScriptedPlayer::Scavenge() {
    constexpr float kReach = 12, kSecondsToWalk = 8;
    const auto pickup = FindPickup(*character, kReach);
    if (!pickup || random.Value() < 0.3f) co_return;
    if (LevelController::instance()->SecondsLeft() < kSecondsToAttack + kSecondsToWalk) co_return;
    co_await Walk(FindRoute(character->GetObject(), *pickup));
    // Walk leaves the stick pushed wherever it ends, so its caller has to let go.
    thumbs.LiftAll();
}

// Now and then it spends its turn's shot on a crate in sight.
std::optional<ScriptedPlayer::Attack> ScriptedPlayer::CrateToShoot() {
    if (onlyWeapon || !MayUse(WeaponName::Rifle) || random.Value() < 0.75f) return std::nullopt;
    const auto facing = FindShotAtCrate(*character, WeaponName::Rifle);
    return facing ? std::optional(Attack{WeaponName::Rifle, nullptr, *facing}) : std::nullopt;
}

std::vector<WeaponName> ScriptedPlayer::WeaponsByPreference() {
    if (onlyWeapon) return {*onlyWeapon};
    std::vector<WeaponName> weapons;
    for (const WeaponData& weapon : Arsenal::Get().weapons) {
        if (MayUse(weapon.weaponName)) weapons.push_back(weapon.weaponName);
    }
    random.Shuffle(weapons);
    // The sort is stable, so weapons used equally often keep their shuffled order. With Rifle at
    // 2, Axe at 1 and Mortar and Dagger unused, the last two come first in random order, then Axe,
    // then Rifle. `contains` keeps the lookup from adding zero entries to the public `attacks`.
    std::ranges::stable_sort(weapons, {},
                             [this](WeaponName name) { return attacks.contains(name) ? attacks[name] : 0; });
    return weapons;
}

std::vector<PlayableCharacter*> ScriptedPlayer::EnemiesByDistance() const {
    std::vector<PlayableCharacter*> enemies;
    for (PlayableCharacter* other : LevelController::instance()->allplayableCharacters) {
        if (other && !other->HasDied() && other->teamID.Get() != character->teamID.Get()) enemies.push_back(other);
    }
    std::ranges::stable_sort(enemies, {},
                             [this](auto* enemy) { return Distance(ChestOf(*enemy), ChestOf(*character)); });
    return enemies;
}

// Gives the nearest enemy that the weapon can hit, who need not be the nearest one. Empty both
// when no enemy is left and when none can be hit.
std::optional<ScriptedPlayer::Attack> ScriptedPlayer::FindAttack(WeaponName weapon) const {
    for (PlayableCharacter* enemy : EnemiesByDistance()) {
        if (const auto facing = FindShot(*character, weapon, *enemy)) return Attack{weapon, enemy, *facing};
    }
    return std::nullopt;
}

// With no shot at anybody it fires into the air, which at least passes the turn.
ScriptedPlayer::Attack ScriptedPlayer::ChooseAttack(const std::vector<WeaponName>& weapons) const {
    for (const WeaponName weapon : weapons) {
        if (const auto attack = FindAttack(weapon)) return *attack;
    }
    return {onlyWeapon.value_or(WeaponName::Rifle), nullptr, {Thumbs::FacingOf(*character).x, -20}};
}

ScriptedPlayer::Attack ScriptedPlayer::AttackOnProp(const std::vector<WeaponName>& weapons) const {
    for (const WeaponName weapon : weapons) {
        if (const auto facing = FindPropShot(*character, weapon)) return {weapon, nullptr, *facing};
    }
    return ChooseAttack(weapons);
}

// Stopping may slide it past the spot that had a shot, so it looks again.
Routine ScriptedPlayer::Approach(WeaponName weapon) {
    const auto hasTime = [] { return LevelController::instance()->SecondsLeft() > kSecondsToAttack; };
    for (int tries = 0; tries < 3 && hasTime() && !FindAttack(weapon) && !EnemiesByDistance().empty(); ++tries) {
        const Vec3 goal = EnemiesByDistance().front()->GetObject().Position();
        // Started rather than awaited, so that it can be cut short as soon as a shot opens or time
        // runs low.
        const RoutineHandle walk = Walk(FindRoute(character->GetObject(), goal)).Start(character->Watch(), routines);
        while (walk.IsRunning() && hasTime() && !FindAttack(weapon)) co_await Seconds(0.2f);
        walk.Stop();
        thumbs.LiftAll();
        co_await Seconds(0.6f);
    }
}

// It gives up at a step that it cannot reach, even with a jump.
Routine ScriptedPlayer::Walk(std::vector<Vec3> route) {
    for (std::size_t i = 0; i < route.size(); ++i) {
        const auto wayTo = [&](Vec3 place) { return Flattened(place - character->GetObject().Position()); };
        const double start = Time().time;
        // Each step has its own clock: after 1 second short of it comes a single jump, and after
        // 2.5 seconds the whole walk ends.
        for (bool jumped = false; Length(wayTo(route[i])) > 0.5f; co_await NextFrame()) {
            if (Time().time > start + 2.5 || !character->HasTurn()) co_return;
            const float view = EulerAngles(Camera::Main()->GetObject().Rotation()).y;
            // The stick works relative to the camera, so the camera's yaw is taken out of the
            // world direction.
            const Vec3 push = Euler(0, -view, 0) * Normalized(wayTo(route[i])) * kRunningStick;
            thumbs.PushStick(*character, {push.x, push.z});
            // Looks up to four points ahead, to turn before a corner is reached. In a route of 6
            // points, the step at index 3 already looks at the last, index 5.
            thumbs.DragTowards(*character, {FacingAlong(wayTo(route[std::min(i + 4, route.size() - 1)])).x, 10});
            if (Time().time > start + 1 && !std::exchange(jumped, true)) co_await thumbs.Tap("Jump");
        }
    }
}

Routine ScriptedPlayer::Equip(WeaponName weapon) {
    if (character->playerUI->selectedWeapon->weaponName != TileOf(weapon)) {
        co_await thumbs.Tap("Backpack");
        co_await Seconds(0.4f);
        co_await thumbs.Tap(fmt::format("Weapons/{}", EnumName(TileOf(weapon))));
        co_await Seconds(0.3f);
    }
    if (weapon != TileOf(weapon)) co_await thumbs.Tap("Aim");
}

Routine ScriptedPlayer::Fire(Attack attack) {
    co_await thumbs.TurnTo(character, attack.facing);
    if ((attack.weapon == WeaponName::Rifle || attack.weapon == WeaponName::Mortar) && random.Value() < 0.5f) {
        co_await thumbs.Tap("Aim");
        co_await thumbs.AwaitControl("Shoot");
    }
    co_await Seconds(0.3f);
    if (attack.weapon == WeaponName::Rifle) co_await CentreCrosshair(attack.target);
    onAimed.Emit(attack.weapon);
    // Counted before the tap, so that a turn that ends during it still makes the weapon less
    // preferred.
    ++attacks[attack.weapon];
    co_await thumbs.Tap("Shoot");
}

// A wall behind the shooter pushes the camera off its usual line.
Routine ScriptedPlayer::CentreCrosshair(Handle<PlayableCharacter> target) {
    // Shots at crates, props and the air carry no target and pass straight through. It is tested
    // again on each try because the handle may empty during the waits.
    for (int tries = 0; target && tries < 3; ++tries) {
        const Object& view = Camera::Main()->GetObject();
        const Vec3 sight = ChestOf(*target) - view.Position();
        if (Distance(view.Forward() * Length(sight), sight) < 0.2f) co_return;
        // Adds the camera's miss to the character's own facing. If the character faces 31 degrees,
        // the camera looks along 30 and the target lies at 33, it turns to 34.
        co_await thumbs.TurnTo(character,
                               Thumbs::FacingOf(*character) + FacingAlong(sight) - FacingAlong(view.Forward()));
        co_await Seconds(0.3f);
    }
}

}  // namespace Quorvane::Testing
