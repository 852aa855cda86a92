/*
 * Runs the dissolves and material changes by which a character camouflages itself, teleports or
 * shows its resistance. A camouflage gathers the body's parts, dissolves them, and ends
 * see-through on the character's own turn or nearly unseen between turns; a hit or a further
 * toggle dissolves them back in. Teleports use the same parts and the same Dissolve routine, but
 * end by resuming the turn timer and bringing back the HUD. While a camouflage fade runs, fading
 * holds off a second one, and a request to uncover waits in uncoverAfterFade.
 */
#include "match/abilities/ability_control.h"

#include "base/waits.h"
#include "engine/audio/mixer.h"
#include "match/character/playable_character.h"
#include "match/character/playable_character_data.h"
#include "match/character/player_world_canvas.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/flow/level_controller.h"
#include "match/hud/turn/player_ui.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kTeleportReturnSeconds = 1;
constexpr Color kShimmer = Color::Hex(0x9FF3FF);

}  // namespace

// Works on a copy, so the part's own material stays as it was. The cutout is set to whole because
// the dissolve before it has cut the body away.
Material AbilityControl::Transparent(const Material& own) {
    Material look = own;
    look.cutoutHeight = Material::kWhole;
    look.tint.a = 0.28f;
    look.fresnelColour = kShimmer.WithAlpha(0.7f);
    look.fresnelPower = 2;
    return look;
}

Material AbilityControl::Invisible(const Material& own) {
    Material look = Transparent(own);
    look.tint.a = 0;
    look.fresnelColour = kShimmer.WithAlpha(0.12f);
    look.fresnelPower = 4;
    return look;
}

void AbilityControl::OnSpawned() {
    playableCharacter.onTurnStarted.Connect(this, &AbilityControl::CamoflageStartTurn);
    playableCharacter.onTurnEnded.Connect(this, &AbilityControl::CamoflageEndTurn);
    // Being hit gives it away.
    playableCharacter.playableCharacterData->onHit.Connect(this, [this] { ToggleCamoflageAbility(false); });
}

void AbilityControl::GatherParts() {
    const Weapon* held = playableCharacter.playerWeaponManager->currentWeapon;
    weapon = held ? held->model : nullptr;
    parts.Gather({&playableCharacter.playerSkinManager->GetObject()});
}

void AbilityControl::ToggleCamoflageAbility(bool active) {
    // The latest call during a fade-out wins: a hit sets the flag and the body returns once the
    // fade ends, while a later true clears it again.
    if (fading) {
        uncoverAfterFade = !active;
        return;
    }
    if (isInvisible) return Uncover();
    if (active) Camouflage();
}

void AbilityControl::Camouflage() {
    GatherParts();
    if (!HasStateAuthority()) playableCharacter.overheadCanvas->GetObject().SetActive(false);
    PlaySoundAt("abilities/camouflage", GetObject().Position());
    fading = true;
    StartRoutine(Dissolve(DissolveOut, kCamouflageSeconds, [this] {
        // The turn is looked up when the fade ends, since it may have passed in the meantime and
        // CamoflageEndTurn skips a fade in progress.
        parts.DrawWith(playableCharacter.HasTurn() ? Transparent : Invisible);
        isInvisible = true;
        fading = false;
        if (std::exchange(uncoverAfterFade, false)) Uncover();
    }));
}

void AbilityControl::Uncover() {
    parts.Restore();
    // Starts from fully cut away, so that the body does not show whole before the dissolve brings
    // it in.
    parts.SetCutout(-Material::kWhole);
    PlaySoundAt("abilities/camouflage", GetObject().Position());
    fading = true;
    StartRoutine(Dissolve(DissolveIn, kCamouflageSeconds, [this] {
        parts.Restore();
        // The hit that uncovers a character may also have killed it, and its overhead display must
        // then stay hidden.
        const bool alive = playableCharacter.playableCharacterData->CurrentHealth > 0 && !playableCharacter.HasDied();
        playableCharacter.overheadCanvas->GetObject().SetActive(alive);
        isInvisible = false;
        fading = false;
        uncoverAfterFade = false;
        if (playableCharacter.playerObject) playableCharacter.playerUI->StartAbilityCountDown(AbilityID::Camouflage);
    }));
}

void AbilityControl::ChangeWeaponWithCamo(Object& newWeapon) {
    if (weapon.Get() == &newWeapon) return;
    // The old model leaves the parts before the new one joins, so that later looks and dissolves
    // reach the weapon in the hand and not the one put away.
    if (weapon) parts.Drop(*weapon);
    weapon = newWeapon;
    parts.Add(newWeapon, Transparent);
}

void AbilityControl::CamoflageEndTurn() {
    if (!isInvisible || fading) return;
    parts.DrawWith(Invisible);
}

void AbilityControl::ToggleTeleportDissolveMaterial(bool active) {
    if (active) {
        playableCharacter.playerUI->GetObject().SetActive(false);
        GatherParts();
        parts.SetCutout(Material::kWhole);
        StartRoutine(Dissolve(DissolveOut, kTeleportSeconds, [] {}));
        return;
    }
    // Reuses the parts gathered for the fade-out, and gathers them here if there are none.
    if (parts.IsEmpty()) GatherParts();
    parts.SetCutout(-Material::kWhole);
    StartRoutine(Dissolve(DissolveIn, kTeleportSeconds, [this] { StartRoutine(ReturnFromTeleport()); }));
}

Routine AbilityControl::ReturnFromTeleport() {
    co_await Seconds(kTeleportReturnSeconds);
    // Comes before the checks, so that the timer goes on even if the character has lost its player
    // or its turn.
    LevelController::instance()->ResumeTimer();
    PlayableCharacter& character = playableCharacter;
    if (!character.playerObject || !character.HasTurn()) co_return;
    PlayerUI& hud = *character.playerUI;
    hud.GetObject().SetActive(true);
    hud.ToggleAbilityUI(AbilityID::Teleportation, false);
    for (auto& slot : hud.abilities) {
        if (slot.ability && slot.ability->id == AbilityID::Teleportation) slot.SetSwitchesOn(true);
    }
    hud.StartAbilityCountDown(AbilityID::Teleportation);
    character.ability2Active = false;
}

void AbilityControl::ToggleResist(bool toggle) {
    PlaySoundAt("abilities/resist", GetObject().Position());
    for (Object* effect : resistVFX) effect->SetActive(toggle);
}

Routine AbilityControl::Dissolve(float (*height)(float t, float seconds), float seconds, std::function<void()> done) {
    for (float t = 0; t < seconds; t += Time().deltaTime) {
        parts.SetCutout(height(t, seconds));
        co_await NextFrame();
    }
    // The loop stops short of the end: with a duration of 1 and frames of 0.4 seconds it uses t =
    // 0, 0.4 and 0.8. This call sets the exact end height before done changes anything else.
    parts.SetCutout(height(seconds, seconds));
    done();
}

}  // namespace Quorvane::Vantrel
