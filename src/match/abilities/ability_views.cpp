/*
 * Drives the x-ray and teleport views on this peer and carries out the teleport itself. XRay and
 * FadeTeleportView record the new state and start a routine that fades the picture, switching
 * cameras and controls partway through. TeleportPlayer needs a character set by TeleportView, and
 * runs one jump at a time as a timed sequence of dissolve, move and reappearance. OnFrame closes
 * views whose character no longer holds the turn, and applies the red glow whose strength the
 * x-ray fade sets. The two views share the picture's saturation, so each asks Resting what to
 * return to.
 */
#include "match/abilities/ability_views.h"

#include "base/waits.h"
#include "engine/camera/camera.h"
#include "match/abilities/ability_control.h"
#include "match/abilities/phasing_clone.h"
#include "match/abilities/teleport_control.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/character/mover/third_person_controller.h"
#include "match/combat/network_effect.h"
#include "match/flow/level_controller.h"

namespace Quorvane::Vantrel {
namespace {

// Exponents of the red glow: 2^e.
constexpr float kDark = -10;
constexpr float kLit = 0;
// How far into a fade the cameras change.
constexpr float kShowAt = 0.75f;
constexpr float kHideAt = 0.25f;
// Longer than the 1.5 seconds that the fade-out takes, so the character is out of sight before it
// is moved.
constexpr float kDissolveSeconds = 3;
constexpr float kArrivalSeconds = 1;
// Covers the 1.5 seconds of the fade-in and the one second after it, so control returns at about
// the time the turn timer resumes.
constexpr float kSettleSeconds = 2.5f;

const EffectLook kTeleportLook{.particles = "effects/teleport.json", .sound = "abilities/teleport"};

// Greys or colours the picture over `seconds`, telling `step` how far it has got (0..1) in each frame.
Routine FadePicture(float from, float to, float seconds, std::function<void(float t)> step) {
    float& saturation = Service<PictureSettings>().saturation;
    // An x-ray fading from 10 to -100 over two seconds stands at -45 after one. The step also gets
    // t = 1 before the loop ends, so a change that waits for a threshold is not missed on a long
    // frame.
    for (float elapsed = 0; elapsed < seconds; co_await NextFrame()) {
        elapsed += Time().deltaTime;
        const float t = std::clamp(elapsed / seconds, 0.f, 1.f);
        saturation = from + t * (to - from);
        step(t);
    }
    saturation = to;
}

template <class Each>
void ForEachCharacter(Each each) {
    const LevelController* level = LevelController::instance();
    if (!level) return;
    for (PlayableCharacter* character : level->allplayableCharacters) {
        if (character) each(*character);
    }
}

}  // namespace

void AbilityViews::XRay(bool on, PlayableCharacter* caster) {
    if (on == xRayOn) return;
    // Set before the routine starts, because Resting reads it when the fade picks its target.
    // Setting it also makes a repeated call return above without a second fade or sound.
    xRayOn = on;
    xRayCaster = caster;
    if (on) PlaySound("abilities/xray");
    StartRoutine(ThirdEyeAbilityToggle(on));
}

// An x-ray that outlasts a teleport keeps the picture grey, and so does a teleport that outlasts an x-ray.
float AbilityViews::Resting() const {
    return xRayOn || teleportViewOn ? kGrey : kOwnSaturation;
}

void AbilityViews::OnStart() {
    if (teleportControl) teleportControl->GetObject().SetActive(false);
}

void AbilityViews::TeleportView(bool on, PlayableCharacter* character) {
    // Kept apart from FadeTeleportView, so that a jump can close the view without forgetting its
    // character.
    teleportee = on ? character : nullptr;
    FadeTeleportView(on);
}

void AbilityViews::FadeTeleportView(bool on) {
    if (on == teleportViewOn) return;
    teleportViewOn = on;
    StartRoutine(TeleportAbilityToggle(on));
}

void AbilityViews::TeleportPlayer(Object& destination) {
    if (!teleportee || moving) return;
    moving = true;
    StartRoutine(TeleportCoroutine(teleportee, destination));
}

// Whoever should have switched a view off may have dropped, or died, or run out of time.
void AbilityViews::OnFrame() {
    const auto holds = [](const PlayableCharacter* character) {
        return character && character->HasTurn() && !character->HasDied();
    };
    if (xRayOn && !holds(xRayCaster)) XRay(false, nullptr);
    // A running jump is left alone here, since it closes the view itself and checks its character
    // after each wait.
    if (teleportViewOn && !moving && !holds(teleportee)) TeleportView(false, nullptr);
    // The exponent moves evenly, so the glow doubles at a steady pace: -10 gives about 0.001, -5
    // about 0.03 and 0 gives 1.
    if (glowing) Glow({std::exp2(glowExponent), 0, 0});
}

Routine AbilityViews::ThirdEyeAbilityToggle(bool toMonochrome) {
    const float from = toMonochrome ? kDark : kLit;
    const float to = toMonochrome ? kLit : kDark;
    glowing = true;
    co_await FadePicture(toMonochrome ? kOwnSaturation : kGrey, toMonochrome ? kGrey : Resting(), kXRaySeconds,
                         [=, this](float t) {
                             glowExponent = from + t * (to - from);
                             // The view appears 1.5 seconds into the two-second fade, and on the
                             // way out it goes after 0.5. The call repeats on each later frame of
                             // the fade, so ShowXRay has to bear being run again with the same
                             // value.
                             if (toMonochrome && t >= kShowAt) ShowXRay(true);
                             if (!toMonochrome && t >= kHideAt) ShowXRay(false);
                         });
    glowExponent = to;
    // If the x-ray has come on again during this fade-out, the glow belongs to the newer routine
    // and must not be put out here.
    if (toMonochrome || xRayOn) co_return;
    glowing = false;
    Glow({});
}

// The x-ray shows the heads that helmets hide, and hides them again afterwards. On the way out a
// camouflaged character's head is left as it is.
void AbilityViews::ShowXRay(bool shown) const {
    ForEachCharacter([shown](PlayableCharacter& character) {
        PlayerSkinManager& skin = *character.playerSkinManager;
        const bool unseen = character.abilityControl && character.abilityControl->isInvisible;
        if (shown)
            skin.activeHead->SetEnabled(true);
        else if (!unseen && skin.WearsHelmet())
            skin.activeHead->SetEnabled(false);
    });
    if (auto* rig = ThirdPersonCameraController::instance()) rig->xRayCam->GetObject().SetActive(shown);
}

// Bodies and their decoys alike, so that the glow gives no decoy away. Those who fall while it glows are put out too.
void AbilityViews::Glow(Vec3 glow) {
    ForEachCharacter([this](PlayableCharacter& character) {
        if (std::ranges::find(glowed, &character, &Handle<PlayableCharacter>::Get) == glowed.end())
            glowed.emplace_back(character);
    });
    // Drops characters that no longer exist before the loop below follows the handles.
    std::erase_if(glowed, [](const Handle<PlayableCharacter>& character) { return !character; });
    for (const Handle<PlayableCharacter>& character : glowed) {
        for (MeshRenderer* part : character->playerSkinManager->GetObject().GetAllInChildren<MeshRenderer>())
            part->material.emission = glow;
        for (NetworkObject* clone : character->clones) {
            if (!clone) continue;
            for (MeshRenderer* part : clone->GetObject().GetAllInChildren<MeshRenderer>())
                part->material.emission = glow;
        }
    }
    // A zero glow has just been written to the parts, so nobody needs to be remembered for putting
    // out.
    if (glow == Vec3{}) glowed.clear();
}

Routine AbilityViews::TeleportAbilityToggle(bool toMonochrome) {
    co_await FadePicture(toMonochrome ? kOwnSaturation : kGrey, toMonochrome ? kGrey : Resting(), kTeleportViewSeconds,
                         [=, this](float t) {
                             if (toMonochrome && t >= kShowAt) ShowTeleportControls(true);
                             if (!toMonochrome && t >= kHideAt) ShowTeleportControls(false);
                         });
}

// The controls stay hidden during a jump: one that starts while the opening fade still runs would
// otherwise have them shown again by the fade's next step.
void AbilityViews::ShowTeleportControls(bool shown) const {
    if (teleportControl)
        teleportControl->GetObject().SetActive(shown && !moving);
    else if (shown)
        LogError("Teleport COntroller Null");
    if (auto* rig = ThirdPersonCameraController::instance()) rig->teleportCam->GetObject().SetActive(shown);
}

// Counted from the start, the character moves at 3 seconds, begins to reappear at 4 and gets its
// controls back at 6.5. The parameters are handles because either object may go during the waits.
Routine AbilityViews::TeleportCoroutine(Handle<PlayableCharacter> character, Handle<Object> destination) {
    LevelController::instance()->PauseTimer();
    if (teleportControl) teleportControl->GetObject().SetActive(false);
    // Stops the character's own movement until EndTeleport, so that it stays put while it
    // dissolves.
    character->thirdPersonController->updateEnabled = false;
    character->abilityControl->ToggleTeleportDissolveMaterial(true);
    PlayEffectLook(kTeleportLook, character->GetObject().Position(), character->GetObject().Rotation());
    // Comes after moving is set, which keeps OnFrame from closing the view through TeleportView
    // and clearing the teleportee.
    FadeTeleportView(false);

    co_await Seconds(kDissolveSeconds);
    if (!character || !destination) co_return EndTeleport(character);
    PlayEffectLook(kTeleportLook, destination->Position(), destination->Rotation());
    character->GetObject().SetPosition(destination->Position());

    co_await Seconds(kArrivalSeconds);
    if (!character) co_return EndTeleport(character);
    character->abilityControl->ToggleTeleportDissolveMaterial(false);
    character->thirdPersonController->ResetToIdleState();

    co_await Seconds(kSettleSeconds);
    EndTeleport(character);
}

// The dissolve resumes the timer on a character that is still there.
void AbilityViews::EndTeleport(Handle<PlayableCharacter> character) {
    moving = false;
    if (!character) return LevelController::instance()->ResumeTimer();
    character->thirdPersonController->ResetToIdleState();
    // The turn may have ended during the jump, and then the controller stays off.
    character->thirdPersonController->updateEnabled = character->HasTurn();
}

}  // namespace Quorvane::Vantrel
