/*
 * Adds a zipline ride to a scripted turn: it aims near an enemy, shoots the rope through the HUD,
 * and holds the turn's routine until the rope is out of use and the controls have had time to come
 * back.
 */
#include "base/waits.h"
#include "match/abilities/zipline/zipline_rope.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/hud/turn/player_ui.h"
#include "support/marksman.h"
#include "support/scripted_player.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

constexpr float kZiplineChance = 0.25f;
constexpr float kAimModeSeconds = 1.1f, kControlsBackSeconds = 1.2f;

bool MayRideZipline(const PlayableCharacter& character) {
    // The second slot, which is the one that the "Ability2" tap is meant for.
    const Dredgeling::AbilitySlot& slot = character.playerUI->abilities[1];
    return slot.ability && slot.ability->id == AbilityID::Zipline && slot.IsUnlocked() && slot.cooldown == 0;
}

}  // namespace

// Now and then one whose race has the zipline shoots it a little above the nearest enemy, and rides wherever it sticks.
Routine ScriptedPlayer::RideZipline() {
    if (!MayRideZipline(*character) || random.Value() > kZiplineChance) co_return;
    const std::vector<PlayableCharacter*> enemies = EnemiesByDistance();
    const Object& self = character->GetObject();
    // With no enemy left it shoots straight ahead.
    const Vec3 towards = enemies.empty() ? self.Forward() : enemies.front()->GetObject().Position() - self.Position();
    // A negative pitch looks up, so this aims 4 to 18 degrees above the horizon.
    co_await thumbs.TurnTo(character, {FacingAlong(towards).x, -random.Range(4.f, 18.f)});
    co_await thumbs.Tap("Ability2");
    co_await Seconds(kAimModeSeconds);
    co_await thumbs.Tap("Shoot");

    const ZiplineRope& rope = *character->playerWeaponManager->zipline;
    co_await Until([&rope] { return !rope.IsInUse(); });
    co_await Seconds(kControlsBackSeconds);
}

}  // namespace Quorvane::Testing
