#pragma once

#include "match/abilities/fading_parts.h"
#include "net/networking.h"

namespace Quorvane::Vantrel {

class PlayableCharacter;

// What every peer sees of a character's camouflage, of its teleport and of its resistance.
class AbilityControl final : public NetworkBehaviour {
public:
    static constexpr float kCamouflageSeconds = 1;
    static constexpr float kTeleportSeconds = 1.5f;

    explicit AbilityControl(PlayableCharacter& playableCharacter) : playableCharacter(playableCharacter) {}

    // True fades it out while it is seen; any call while it is unseen brings it back. On every peer.
    void ToggleCamoflageAbility(bool active);
    // While camouflaged: the weapon now in its hand stays see-through, and the one put away looks as it did.
    void ChangeWeaponWithCamo(Object& newWeapon);
    void CamoflageStartTurn() {}
    void CamoflageEndTurn();
    // True fades it out before a jump, false in after it; the turn goes on a second after it is whole again.
    void ToggleTeleportDissolveMaterial(bool active);

    Networked<bool> isInvisible{this};
    Rpc<bool> RPC_ToggleResist{this, From::Anyone, To::All, &AbilityControl::ToggleResist};

    PlayableCharacter& playableCharacter;
    std::vector<Object*> resistVFX;  // shown while it resists

    // How a part looks while camouflaged: on its own turn, and between its turns.
    static Material Transparent(const Material& own);
    static Material Invisible(const Material& own);

private:
    void OnSpawned() override;

    void GatherParts();
    void Camouflage();
    void Uncover();
    void ToggleResist(bool toggle);
    Routine Dissolve(float (*height)(float t, float seconds), float seconds, std::function<void()> done);
    Routine ReturnFromTeleport();

    FadingParts parts;
    Handle<Object> weapon;  // the model in the hand, among the parts
    bool fading = false;    // a camouflage fade runs
    bool uncoverAfterFade = false;
};

}  // namespace Quorvane::Vantrel
