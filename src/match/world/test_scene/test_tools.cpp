/*
 * Holds the tools' per-frame movement and their actions on demand. Whoever drives them sets move
 * and look, or calls an action, and the tools report back through signals.
 */
#include "match/world/test_scene/test_tools.h"

#include "engine/camera/camera.h"
#include "match/world/debris_handler.h"

namespace Quorvane::Vantrel {

void BasicTestController::OnFrame() {
    constexpr float kLookRate = 4, kFacingShare = 0.1f, kLandedVelocity = -2;
    const Camera* camera = Camera::Main();
    if (!camera) return;

    const float seconds = Time().deltaTime;
    // Only the heading is kept, so that looking down does not push the walker into the floor.
    const Quat view = Euler(0, EulerAngles(camera->GetObject().Rotation()).y, 0);
    const Quat turned = Euler(0, look.x * kLookRate * seconds, 0) * GetObject().Rotation();
    // A standing walker turns by look alone, while a moving one also closes a tenth of the gap to
    // the camera's heading each frame: 40 degrees apart becomes 36.
    GetObject().SetRotation(move == Vec2(0) ? turned : Slerp(turned, view, kFacingShare));

    // Fall speed must not build up while standing; the small rest keeps the capsule pressed to the
    // ground.
    if (controller.IsGrounded() && verticalVelocity < 0) verticalVelocity = kLandedVelocity;
    verticalVelocity += Gravity * seconds;
    controller.Move((view * Vec3(move.x, 0, move.y) * Speed + kUp * verticalVelocity) * seconds);
}

void DestroyOnButton::AimAndGetObject() {
    const Camera* camera = Camera::Main();
    const auto hit =
        camera ? Physics::CastRay(camera->ViewportRay(), Physics::kFarthest, {aimLayerMask}) : std::nullopt;
    if (hit) DestructObject(hit->collider->GetObject());
}

void DestroyOnButton::DestructObject(Object& target) {
    // Replace may give no debris, and then nothing is signalled.
    if (Object* debris = DebrisHandler::Replace(target, std::clamp(scaleMultiplier, 0.01f, 1.f)))
        onDestructed.Emit(target, *debris);
}

void LookAround::OnFrame() {
    constexpr float kSteepest = 80;
    if (look == Vec2(0)) return;
    const Vec2 turn = Normalized(look) * sensitivity * Time().deltaTime;
    const Vec3 angles = EulerAngles(GetObject().Rotation());
    // DeltaAngle brings the pitch into a signed range before the clamp: 350 becomes -10, which
    // would otherwise be cut to 80.
    GetObject().SetRotation(
        Euler(std::clamp(DeltaAngle(0, angles.x) - turn.y, -kSteepest, kSteepest), angles.y + turn.x, 0));
}

// Wraps round at both ends. Previous adds the size less one, so it never goes below zero: with 8
// weapons, 0 leads to 7. The check for an empty list must come before the remainder, which would
// divide by zero.
void WeaponSwap::Show(std::size_t index) {
    if (weapons.empty()) return;
    current = index % weapons.size();
    for (std::size_t i = 0; i < weapons.size(); ++i) weapons[i]->SetActive(i == current);
    nameText.text = weapons[current]->name;
    onShown.Emit(current);
}

}  // namespace Quorvane::Vantrel
