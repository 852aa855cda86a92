#include "match/hud/turn/cam_control.h"

#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "match/camera/third_person_camera_controller.h"

namespace Quorvane::Vantrel {
namespace {

// The turn grows with the pace of a drag, measured as if there were this many frames a second whatever there are.
constexpr float kReferenceRate = 60;
constexpr float kPaceSmoothing = 25;  // per second; touches seldom arrive in step with frames
// A slow drag still gets somewhere, and a flick of the mouse does not spin the view.
constexpr float kSlowestPace = 8, kFastestPace = 30;

}  // namespace

void CamControl::OnStart() {
    if (!sensitivitySlider) return;
    UpdateSensitivity(Service<Preferences>().GetFloat(kSensitivityKey, 1));
    sensitivitySlider->onValueChanged.Connect(this, &CamControl::UpdateSensitivity);
}

void CamControl::UpdateSensitivity(float value) {
    value = std::isfinite(value) ? std::clamp(value, kLeastSensitivity, kMostSensitivity) : 1;
    Service<Preferences>().SetFloat(kSensitivityKey, value);
    if (auto* rig = ThirdPersonCameraController::instance()) rig->CameraSensitivity = value;
}

Vec2 CamControl::Turn(float sensitivity) const {
    const float boost = std::clamp(pace, kSlowestPace, kFastestPace) / 3 * sensitivity + 1;
    return Vec2(touchDelta.x, -touchDelta.y) * sensitivity * boost / kReferenceRate;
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
    if (event.id == finger) LetGo();
}

void CamControl::LetGo() {
    if (!finger) return;
    finger = secondFinger = std::nullopt;
    touchDelta = Vec2(0);
    pace = 0;
    onHeld.Emit(false);
}

void CamControl::OnFrame() {
    const float seconds = Time().realDeltaTime;
    if (!finger || seconds <= 0) return;
    const Vec2 moved = currentTouchPosition - std::exchange(previousTouchPosition, currentTouchPosition);
    touchDelta = secondFinger ? Vec2(0) : moved * kReferenceResolution / Vec2(Service<Screen>().size);
    pace = Lerp(pace, Length(touchDelta) / (seconds * kReferenceRate), EaseShare(kPaceSmoothing, seconds));
    if (secondFinger) Pinch();
}

void CamControl::Pinch() {
    const float span = std::max(Length(secondPosition - currentTouchPosition), 1.f);
    if (auto* input = Utilities::Inputs::PlayerInputs::instance(); input && input->inputs->zoom)
        input->targetZoom *= pinchSpan / span;
    pinchSpan = span;
}

}  // namespace Quorvane::Vantrel
