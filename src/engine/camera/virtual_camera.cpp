/*
 * Moves a camera's object towards where its framing and aim want it, and returns the viewpoint
 * reached. An update first places the object by what it follows, swung round or pulled in where
 * walls are in the way, and then turns it from that new place to what it looks at. Until the first
 * update after a `Snap` has ended, `settled` is false: dampings are skipped and remembered casts
 * are made again. `PathCamera` follows a spline through its stops instead.
 */
#include "engine/camera/virtual_camera.h"

#include <glm/gtx/spline.hpp>

namespace Quorvane {
namespace {

constexpr float kClearance = 0.25f;  // metres between the lens and a wall
constexpr float kBackOffDamping = 0.6f;
constexpr float kZoomDamping = 0.3f;
constexpr float kSwingDamping = 0.5f;
constexpr float kStir = 0.002f;  // metres that the ends of a cast may move before it is cast again
constexpr float kSteepest = 80;  // degrees that a swing may raise it above its target

// The swings to try, by degrees to the right and up, the smallest first.
const std::vector<Vec2>& Swings() {
    static const std::vector<Vec2> swings = [] {
        std::vector<Vec2> all;
        for (const float up : {0.f, 30.f, 55.f}) {
            for (const float right : {0.f, 30.f, -30.f, 60.f, -60.f, 90.f, -90.f, 135.f, -135.f, 180.f})
                all.emplace_back(right, up);
        }
        // Stable, so that among equals sideways comes before up and right before left: (30, 0),
        // (-30, 0), (0, 30).
        std::ranges::stable_sort(all, {}, [](Vec2 swing) { return Length(swing); });
        return all;
    }();
    return swings;
}

// True when each ray of a grid across the picture, up to near its edges, goes `room.around` free.
bool SeesFree(Vec3 lens, Vec3 sight, const Room& room, const Physics::Filter& walls) {
    // Degrees from the middle, within a usual lens.
    constexpr std::array kAcross{0.f, 18.f, -18.f, 36.f, -36.f};
    constexpr std::array kUpDown{0.f, 22.f, -22.f};
    const Quat view = LookRotation(sight);
    for (const float across : kAcross) {
        for (const float upDown : kUpDown) {
            if (Physics::CastRay({lens, view * Euler(upDown, across, 0) * kForward}, room.around, walls)) return false;
        }
    }
    return true;
}

// The share of `offset` at which the lens has `room`, or 0 when nowhere along it has.
float RoomAlong(Vec3 from, Vec3 offset, const Sight& sight, const Room& room, const Physics::Filter& walls) {
    const float length = Length(offset);
    if (length < 1e-3f) return 1;
    const auto hit = Physics::CastSphere(from, from + offset, kClearance, walls);
    // The search walks inwards from the wall, or from the full length, by half of `around`. With a
    // length of 4, a hit at 2.9, `reach` 1.5 and `around` 0.6 it tries 2.9, 2.6, 2.3, 2.0 and 1.7;
    // room at 2.3 gives a share of 0.575. The 0.1 keeps the step above zero, so that the loop
    // ends.
    const float least = std::min(length, room.reach), step = std::max(room.around, 0.1f) / 2;
    for (float along = hit ? hit->distance : length; along >= least; along -= step) {
        const Vec3 lens = from + offset * (along / length);
        // Worked out for each place, since a fixed point lies in another direction from each.
        const Vec3 view = sight.point ? *sight.point - lens : sight.ahead;
        if (!SeesFree(lens, view, room, walls)) continue;
        if (room.ahead > 0 && Physics::CastRay({lens, view}, room.ahead, walls)) continue;
        return along / length;
    }
    return 0;
}

}  // namespace

Vec3 Swung(Vec3 offset, Vec2 swing) {
    if (swing == Vec2() || Length(offset) < 1e-3f) return offset;
    const Vec3 angles = EulerAngles(LookRotation(offset));
    // Up is negative pitch. An offset already 40 degrees up, swung up by 55, would come to -95 and
    // is held at -80, short of the top, where the heading would flip.
    const float pitch = std::max(DeltaAngle(0, angles.x) - swing.y, -kSteepest);
    return Euler(pitch, angles.y + swing.x, 0) * kForward * Length(offset);
}

std::optional<RoomyPlace> FindRoom(Vec3 from, Vec3 offset, const Sight& sight, const Room& room,
                                   const Physics::Filter& walls, Vec2 first) {
    const auto roomAt = [&](Vec2 swing) -> std::optional<RoomyPlace> {
        const float share = RoomAlong(from, Swung(offset, swing), sight, room, walls);
        if (share > 0) return RoomyPlace{swing, share};
        return std::nullopt;
    };
    if (auto place = roomAt({})) return place;
    // `ClearOfWalls` passes its last choice as `first`, so that the camera does not hop between
    // two places that are equally good.
    if (first != Vec2()) {
        if (auto place = roomAt(first)) return place;
    }
    for (const Vec2 swing : Swings()) {
        if (std::abs(swing.x) > room.widest) continue;
        if (auto place = roomAt(swing)) return place;
    }
    return std::nullopt;
}

Viewpoint VirtualCamera::Update(float seconds) {
    Object& object = GetObject();
    // Taken before `Follow` overwrites the rotation with the heading; otherwise the damped aim
    // would start from the heading every time and lag for good.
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
    // A trailing heading is itself found from the offset point, so its offset stays in world axes.
    // The camera then slides along the line to that point: from 6 metres away, with a distance of
    // 4, it moves 2.
    const Vec3 offset = framing.heading == Heading::Trail ? framing.offset : heading * framing.offset;
    GetObject().SetPose(ClearOfWalls(pivot + offset - heading * kForward * distance, heading, seconds), heading);
}

Quat VirtualCamera::HeadingTo(Vec3 target) const {
    if (framing.heading == Heading::Own) return GetObject().Rotation();
    // Before the first update there is no earlier place to be dragged from, so `Trail` starts out
    // behind the target.
    if (framing.heading == Heading::Target || !settled) return follow->Rotation();
    return LookRotation(target + framing.offset - GetObject().Position());
}

// It ducks in at once, backs off gently, and swings round to where there is room.
Vec3 VirtualCamera::ClearOfWalls(Vec3 wanted, Quat heading, float seconds) {
    if (framing.walls.bits == 0) return wanted;
    const Vec3 from = follow->Position();
    // A search may cast many rays for each of some thirty swings, so its result is kept until the
    // ends have moved.
    if (framing.room.reach > 0 && (!settled || Distance(from, searchFrom) + Distance(wanted, searchTo) > kStir)) {
        const bool looks = lookAt && framing.heading != Heading::Own;
        const Sight sight{heading * kForward, looks ? std::optional(LookPoint()) : std::nullopt};
        const auto place = FindRoom(from, wanted - from, sight, framing.room, Walls(), goalSwing);
        // When no place has room it goes back to no swing, and the walls alone limit the reach.
        goalSwing = place ? place->swing : Vec2();
        roomReach = place ? place->share : 1;
        searchFrom = from;
        searchTo = wanted;
    }
    const float share = CatchUp(kSwingDamping, seconds);
    // The sideways part takes the short way round: from 135 to -135 it passes through 180.
    swing = {LerpAngle(swing.x, goalSwing.x, share), Lerp(swing.y, goalSwing.y, share)};
    const Vec3 swung = from + Swung(wanted - from, swing);
    // On its way to `goalSwing` the camera crosses directions that the search did not test, so the
    // present one gets its own cast.
    const float goal = std::min(ClearReach(from, swung), roomReach);
    // From a reach of 1 a goal of 0.4 gives 0.4 at once; from 0.4 a goal of 1 with a share of 0.1
    // gives 0.46.
    reach = std::min(goal, Lerp(reach, goal, CatchUp(kBackOffDamping, seconds)));
    return Lerp(from, swung, reach);
}

// The share of the way to `to` that is clear.
float VirtualCamera::ClearReach(Vec3 from, Vec3 to) {
    if (!settled || Distance(from, castFrom) + Distance(to, castTo) > kStir) {
        const auto hit = Physics::CastSphere(from, to, kClearance, Walls());
        clearReach = hit ? hit->distance / Distance(from, to) : 1;
        castFrom = from;
        castTo = to;
    }
    return clearReach;
}

Vec3 VirtualCamera::LookPoint() const {
    return lookAt->Position() + lookAt->Rotation() * aim.offset;
}

Quat VirtualCamera::Aimed(Quat from, float seconds) const {
    const Vec3 sight = LookPoint() - GetObject().Position();
    if (Length(sight) < 0.01f) return lookAt->Rotation();
    const Vec3 now = EulerAngles(from);
    const Vec3 goal = EulerAngles(LookRotation(sight));
    return Euler(LerpAngle(now.x, goal.x, CatchUp(aim.verticalDamping, seconds)),
                 LerpAngle(now.y, goal.y, CatchUp(aim.horizontalDamping, seconds)), 0);
}

// After `damping` seconds a hundredth of the way is left.
float VirtualCamera::CatchUp(float damping, float seconds) const {
    // A share of 1 jumps to the goal. Testing `damping` first also avoids a division by zero.
    return settled && damping > 0 ? EaseShare(4.6f / damping, seconds) : 1;
}

void PathCamera::OnEnable() {
    VirtualCamera::OnEnable();
    elapsed = 0;
}

Viewpoint PathCamera::Update(float seconds) {
    // Without stops `last` would be -1 and the clamp below would have no valid range.
    if (stops.empty()) return VirtualCamera::Update(seconds);
    elapsed += seconds;
    const int last = static_cast<int>(stops.size()) - 1;
    const float place = glm::smoothstep(0.f, duration, elapsed) * static_cast<float>(last);
    const auto along = [&](auto property) {
        // The curve needs a neighbour on either side, so the end stops stand in for those beyond
        // them. With four stops, half the duration gives place 1.5: stops 0 to 3, halfway between
        // 1 and 2.
        const auto at = [&](int step) { return property(stops[std::clamp(static_cast<int>(place) + step, 0, last)]); };
        return glm::catmullRom(at(-1), at(0), at(1), at(2), glm::fract(place));
    };
    const Vec4 spot = along([](const Viewpoint& stop) { return Vec4(stop.position, stop.fieldOfView); });
    // Directions are blended instead of quaternions, so any roll of a stop is dropped.
    const Quat rotation = LookRotation(along([](const Viewpoint& stop) { return stop.rotation * kForward; }));
    GetObject().SetPose(spot, rotation);
    return {spot, rotation, spot.w};
}

}  // namespace Quorvane
