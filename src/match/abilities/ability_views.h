#pragma once

#include "engine/scene/singleton.h"
#include "match/character/playable_character.h"

namespace Quorvane::Vantrel {

class TeleportControl;

// The x-ray and the orb teleport as this peer sees them: the screen fades to grey, its cameras change, and a teleport
// moves its character with a dissolve. A turn that ends, or a character that dies or goes, takes its view away here
// even when the word to do so never comes.
class AbilityViews final : public Singleton<AbilityViews> {
public:
    static constexpr float kXRaySeconds = 2;
    static constexpr float kTeleportViewSeconds = 1;
    static constexpr float kOwnSaturation = 10;  // the scene's
    static constexpr float kGrey = -100;

    // `caster` has the turn.
    void XRay(bool on, PlayableCharacter* caster);
    void TeleportView(bool on, PlayableCharacter* character);
    void TeleportPlayer(Object& destination);

    bool IsXRayOn() const { return xRayOn; }
    bool IsTeleportViewOn() const { return teleportViewOn; }
    bool IsTeleporting() const { return moving; }
    PlayableCharacter* Teleportee() const { return teleportee; }

    TeleportControl* teleportControl = nullptr;

private:
    void OnWake() override { BecomeInstance(); }
    void OnStart() override;
    void OnFrame() override;

    Routine ThirdEyeAbilityToggle(bool toMonochrome);
    Routine TeleportAbilityToggle(bool toMonochrome);
    Routine TeleportCoroutine(Handle<PlayableCharacter> character, Handle<Object> destination);
    void FadeTeleportView(bool on);
    float Resting() const;  // the saturation once a view has gone
    void ShowXRay(bool shown) const;
    void Glow(Vec3 glow);
    void ShowTeleportControls(bool shown) const;
    void EndTeleport(Handle<PlayableCharacter> character);

    Handle<PlayableCharacter> xRayCaster;
    std::vector<Handle<PlayableCharacter>> glowed;
    Handle<PlayableCharacter> teleportee;
    bool xRayOn = false;
    bool teleportViewOn = false;
    bool moving = false;
    bool glowing = false;  // while the bodies' red glow is being set
    float glowExponent = 0;
};

}  // namespace Quorvane::Vantrel
