#include "match/character/mover/input_glue.h"

#include "match/hud/turn/cam_control.h"

namespace Quorvane::Vantrel {

// The other peers' copies keep a record of their own, which stays empty.
void NetworkInputHandler::OnStart() {
    constexpr float kHandOverSeconds = 0.5f;
    SetEnabled(HasStateAuthority());
    if (IsEnabled()) After(kHandOverSeconds, [this] { mover.Setup(nullptr); });
}

// All of a player's characters share the record, so only the one that has the turn writes it.
void NetworkInputHandler::OnFrame() {
    if (!mover.updateEnabled) return;
    mover.inputs->look = mover.camControl->TouchDelta() * Vec2(0.5f, -0.5f);
    mover.inputs->lookEnabled = true;
}

void SyncCameraRotationY::Rotate(float lookDelta) {
    if (HasStateAuthority())
        GetObject().SetLocalRotation(Euler(std::clamp(Pitch() + lookDelta, kHighest, kLowest), 0, 0));
}

}  // namespace Quorvane::Vantrel
