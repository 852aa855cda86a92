/*
 * Turns finger movement into a camera turn and a second finger into zoom. Pointer events only
 * record positions; OnFrame then works out the movement once per frame, and Turn converts it to an
 * angle on request. Releasing the first finger or disabling the component ends the hold.
 */
#include "match/hud/turn/cam_control.h"

#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "match/camera/third_person_camera_controller.h"

namespace Quorvane::Vantrel {
namespace {

// A drag is measured over this long whatever the frame rate, so that it turns as far at any.
constexpr float kReferenceSeconds = 1 / 60.f;

}  // namespace

void CamControl::OnStart() {
    if (!sensitivitySlider) return;
    UpdateSensitivity(Service<Preferences>().GetFloat(kSensitivityKey, 1));
    sensitivitySlider->onValueChanged.Connect(this, &CamControl::UpdateSensitivity);
}

void CamControl::UpdateSensitivity(float value) {
    // A NaN would pass through clamp unchanged, so anything not finite becomes 1.
    value = std::isfinite(value) ? std::clamp(value, kLeastSensitivity, kMostSensitivity) : 1;
    Service<Preferences>().SetFloat(kSensitivityKey, value);
    if (auto* rig = ThirdPersonCameraController::instance()) rig->CameraSensitivity = value;
}

// dt × s × (|x / 3| × s + 1) × x for each axis, x being the drag over a reference frame.
Vec2 CamControl::Turn(float sensitivity) const {
    // Scales the drag to a 1/60 second frame. At sensitivity 1, 6 units in 1/60 s give (2 + 1) × 6
    // / 60 = 0.3, and 12 units in 1/30 s give 0.6: the same speed.
    const Vec2 x = Vec2(touchDelta.x, -touchDelta.y) * (kReferenceSeconds / std::max(frameSeconds, 1e-4f));
    return frameSeconds * sensitivity * (glm::abs(x / 3.f) * sensitivity + 1.f) * x;
}

void CamControl::OnPointerDown(const PointerEvent& event) {
    if (!finger) {
        finger = event.id;
        previousTouchPosition = currentTouchPosition = event.position;
        onHeld.Emit(true);
    } else if (!secondFinger) {
        secondFinger = event.id;
        secondPosition = event.position;
        pinchSpan = Length(secondPosition - currentTouchPosition);
    }
}

void CamControl::OnDrag(const PointerEvent& event) {
    if (event.id == finger) currentTouchPosition = event.position;
    if (event.id == secondFinger) secondPosition = event.position;
}

void CamControl::OnPointerUp(const PointerEvent& event) {
    if (event.id == secondFinger) secondFinger.reset();
    // When the first finger lifts, the second is dropped too and has to press again to count.
    if (event.id == finger) LetGo();
}

void CamControl::LetGo() {
    // Makes sure that onHeld reports false only after a hold, as OnDisable calls this at any time.
    if (!finger) return;
    finger = secondFinger = std::nullopt;
    touchDelta = Vec2(0);
    onHeld.Emit(false);
}

void CamControl::OnFrame() {
    const float seconds = Time().realDeltaTime;
    if (!finger || seconds <= 0) return;
    const Vec2 moved = currentTouchPosition - std::exchange(previousTouchPosition, currentTouchPosition);
    // A pinch holds the view still. The previous position is still updated above, so the view
    // doesn't jump when the second finger lifts.
    touchDelta = secondFinger ? Vec2(0) : moved * kReferenceResolution / Vec2(Service<Screen>().size);
    frameSeconds = seconds;
    if (secondFinger) Pinch();
}

void CamControl::Pinch() {
    const float span = std::max(Length(secondPosition - currentTouchPosition), 1.f);
    // Spreading the fingers from 200 to 250 multiplies the zoom target by 0.8.
    if (auto* input = Utilities::Inputs::PlayerInputs::instance(); input && input->inputs->zoom)
        input->targetZoom *= pinchSpan / span;
    // Kept up to date even when zooming isn't allowed, so that it later starts without a leap.
    pinchSpan = span;
}

}  // namespace Quorvane::Vantrel
