#pragma once

#include "engine/animation/animator.h"
#include "net/networking.h"

namespace Quorvane::Vantrel {

// Named after the animator's rigs.
enum class activeIK { None, Rifle_rig, Sword_rig, Dagger_rig, Axe_rig, Grenade_rig, Mortar_rig };

// Gives one of the six hand poses its full weight, or none of them.
class IK_Controls final : public NetworkBehaviour {
public:
    explicit IK_Controls(Animator& animator) : animator(animator) {}

    void EnableRifleIK() { EnableRig(activeIK::Rifle_rig); }
    void EnableSwordIK() { EnableRig(activeIK::Sword_rig); }
    void EnableDaggerIK() { EnableRig(activeIK::Dagger_rig); }
    void EnableAxeIK() { EnableRig(activeIK::Axe_rig); }
    void EnableGrenadeIK() { EnableRig(activeIK::Grenade_rig); }
    void EnableMortarIK() { EnableRig(activeIK::Mortar_rig); }
    void EnableRelevantIK() { EnableRig(currentIK); }
    void DisableAllIK();
    // Brings the rig of `currentIK` back.
    void EnableIK();
    void OnIkDisabledChanged(bool newIkDisabledValue);

    Networked<bool> ik_Disabled{this, false, &IK_Controls::ShowRig};
    Networked<activeIK> currentIK{this, activeIK::None, &IK_Controls::ShowRig};

private:
    void EnableRig(activeIK rig);
    void ShowRig();

    Animator& animator;
};

}  // namespace Quorvane::Vantrel
