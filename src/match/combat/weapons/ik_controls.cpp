/*
 * Keeps two networked values, the chosen rig and whether all are off, and works out every rig's
 * weight from both in ShowRig.
 */
#include "match/combat/weapons/ik_controls.h"

#include "base/enum_names.h"

namespace Quorvane::Vantrel {

void IK_Controls::EnableRig(activeIK rig) {
    // `None` changes nothing, so EnableRelevantIK has no effect before a first choice.
    if (rig == activeIK::None) return;
    currentIK = rig;
    // Choosing a rig also ends a disabled state.
    ik_Disabled = false;
    ShowRig();
}

void IK_Controls::DisableAllIK() {
    if (ik_Disabled) return;
    ik_Disabled = true;
    ShowRig();
}

void IK_Controls::EnableIK() {
    if (!ik_Disabled) return;
    ik_Disabled = false;
    ShowRig();
}

void IK_Controls::OnIkDisabledChanged(bool newIkDisabledValue) {
    newIkDisabledValue ? DisableAllIK() : EnableRelevantIK();
}

void IK_Controls::ShowRig() {
    for (const activeIK rig : EnumValues<activeIK>()) {
        if (rig != activeIK::None) animator.SetRigWeight(EnumName(rig), !ik_Disabled && rig == currentIK ? 1 : 0);
    }
}

}  // namespace Quorvane::Vantrel
