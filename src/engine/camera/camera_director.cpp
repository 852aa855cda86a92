/*
 * Updates the foremost virtual camera and gives this object the resulting pose and field of view.
 * A change of camera starts a blend from the viewpoint last shown to the new camera's goal, which
 * goes on moving meanwhile. Any shake is laid over the result at the end.
 */
#include "engine/camera/camera_director.h"

#include "engine/camera/camera.h"

namespace Quorvane {
namespace {

VirtualCamera* Foremost() {
    VirtualCamera* foremost = nullptr;
    for (VirtualCamera* camera : VirtualCamera::Running()) {
        // With `>=` the later of two equals in the list wins.
        if (!foremost || camera->priority >= foremost->priority) foremost = camera;
    }
    return foremost;
}

// Yaw and pitch blend apart, which keeps the horizon level.
Viewpoint Blend(const Viewpoint& from, const Viewpoint& to, float share) {
    const Vec3 start = EulerAngles(from.rotation), end = EulerAngles(to.rotation);
    const auto angle = [&](int axis) { return LerpAngle(start[axis], end[axis], share); };
    return {Lerp(from.position, to.position, share), Euler(angle(0), angle(1), angle(2)),
            Lerp(from.fieldOfView, to.fieldOfView, share)};
}

}  // namespace

void CameraDirector::OnWake() {
    App::Current().During(Phase::Cameras).Connect(this, &CameraDirector::Direct);
}

void CameraDirector::Direct() {
    if (!IsRunning()) return;
    SwitchTo(Foremost());
    if (!live) return;

    const Viewpoint goal = live->Update(Time().deltaTime);
    blended += Time().realDeltaTime;
    // After a cut `blendSeconds` is 0 and `IsBlending` false, which spares `smoothstep` a span of
    // zero.
    shown = IsBlending() ? Blend(blendStart, goal, glm::smoothstep(0.f, blendSeconds, blended)) : goal;
    // The tremor stays out of `shown`, or a blend begun during a shake would start from its tilt.
    GetObject().SetPose(shown->position, shown->rotation * Tremble());
    if (Camera* camera = GetObject().Get<Camera>()) camera->fieldOfView = shown->fieldOfView;
}

void CameraDirector::SwitchTo(VirtualCamera* next) {
    if (next == live) return;
    live = next;
    if (!next) return;
    next->Snap();
    blended = 0;
    // The first camera cuts, as there is nothing to blend from.
    blendSeconds = shown ? next->blendSeconds : 0;
    blendStart = shown.value_or(Viewpoint());
}

Quat CameraDirector::Tremble() {
    constexpr float kDegrees = 1.6f;
    tremor *= 1 - EaseShare(7, Time().deltaTime);
    if (tremor < 0.005f) return kNoRotation;
    const auto wave = [](double speed) { return static_cast<float>(std::sin(Time().time * speed)); };
    return Euler(Vec3(wave(61), wave(47), wave(37)) * kDegrees * tremor);
}

}  // namespace Quorvane
