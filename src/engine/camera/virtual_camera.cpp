#include "engine/camera/virtual_camera.h"

#include <glm/gtx/spline.hpp>

#include "engine/physics/physics.h"

namespace Quorvane {
namespace {

constexpr float kClearance = 0.25f;  // metres between the lens and a wall
constexpr float kBackOffDamping = 0.6f;
constexpr float kZoomDamping = 0.3f;

}  // namespace

Viewpoint VirtualCamera::Update(float seconds) {
    Object& object = GetObject();
    const Quat before = object.Rotation();
    if (follow) Follow(seconds);
    if (lookAt && !(follow && framing.heading == Heading::Own)) object.SetRotation(Aimed(before, seconds));
    settled = true;
    return {object.Position(), object.Rotation(), fieldOfView};
}

void VirtualCamera::Follow(float seconds) {
    pivot = Lerp(pivot, follow->Position(), CatchUp(framing.damping, seconds));
    distance = Lerp(distance, framing.distance, CatchUp(kZoomDamping, seconds));
    const Quat heading = HeadingTo(pivot);
    const Vec3 offset = framing.heading == Heading::Trail ? framing.offset : heading * framing.offset;
    GetObject().SetPose(ClearOfWalls(pivot + offset - heading * kForward * distance, seconds), heading);
}

Quat VirtualCamera::HeadingTo(Vec3 target) const {
    if (framing.heading == Heading::Own) return GetObject().Rotation();
    if (framing.heading == Heading::Target || !settled) return follow->Rotation();
    return LookRotation(target + framing.offset - GetObject().Position());
}

// It ducks in at once, and backs off gently.
Vec3 VirtualCamera::ClearOfWalls(Vec3 wanted, float seconds) {
    if (framing.walls.bits == 0) return wanted;
    const Vec3 from = follow->Position();
    if (!settled || Distance(from, castFrom) + Distance(wanted, castTo) > 0.002f) {
        const auto hit = Physics::CastSphere(from, wanted, kClearance, {framing.walls, follow});
        clearReach = hit ? hit->distance / Distance(from, wanted) : 1;
        castFrom = from;
        castTo = wanted;
    }
    reach = std::min(clearReach, Lerp(reach, clearReach, CatchUp(kBackOffDamping, seconds)));
    return Lerp(from, wanted, reach);
}

Quat VirtualCamera::Aimed(Quat from, float seconds) const {
    const Vec3 sight = lookAt->Position() + lookAt->Rotation() * aim.offset - GetObject().Position();
    if (Length(sight) < 0.01f) return lookAt->Rotation();
    const Vec3 now = EulerAngles(from);
    const Vec3 goal = EulerAngles(LookRotation(sight));
    return Euler(LerpAngle(now.x, goal.x, CatchUp(aim.verticalDamping, seconds)),
                 LerpAngle(now.y, goal.y, CatchUp(aim.horizontalDamping, seconds)), 0);
}

// After `damping` seconds a hundredth of the way is left.
float VirtualCamera::CatchUp(float damping, float seconds) const {
    return settled && damping > 0 ? EaseShare(4.6f / damping, seconds) : 1;
}

void PathCamera::OnEnable() {
    VirtualCamera::OnEnable();
    elapsed = 0;
}

Viewpoint PathCamera::Update(float seconds) {
    if (stops.empty()) return VirtualCamera::Update(seconds);
    elapsed += seconds;
    const int last = static_cast<int>(stops.size()) - 1;
    const float place = glm::smoothstep(0.f, duration, elapsed) * static_cast<float>(last);
    const auto along = [&](auto property) {
        const auto at = [&](int step) { return property(stops[std::clamp(static_cast<int>(place) + step, 0, last)]); };
        return glm::catmullRom(at(-1), at(0), at(1), at(2), glm::fract(place));
    };
    const Vec4 spot = along([](const Viewpoint& stop) { return Vec4(stop.position, stop.fieldOfView); });
    const Quat rotation = LookRotation(along([](const Viewpoint& stop) { return stop.rotation * kForward; }));
    GetObject().SetPose(spot, rotation);
    return {spot, rotation, spot.w};
}

}  // namespace Quorvane
