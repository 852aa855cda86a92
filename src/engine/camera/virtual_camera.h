#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "engine/scene/roster.h"

namespace Quorvane {

// Where a camera is and how wide it sees.
struct Viewpoint {
    Vec3 position{};
    Quat rotation = kNoRotation;
    float fieldOfView = 55;
};

enum class Heading {
    Target,  // turns and pitches with what it follows
    Own,     // keeps its own object's rotation, so that turning that orbits the target; takes no `Aim`
    Trail,   // is dragged along behind, as on a tow bar
};

// Where walls would leave a camera too near what it follows, or its lens hemmed in, it swings round to the nearest
// place that has room, when there is one.
struct Room {
    float reach = 0;      // metres from what it follows that must be free; 0 takes whatever the walls leave
    float around = 0.6f;  // metres that it sees free across its picture
    float ahead = 0;      // metres that it sees free straight ahead
    float widest = 180;   // degrees that it may swing to either side
};

// How a camera stands to what it follows. Dampings are about the seconds that it takes to catch up.
struct Framing {
    float distance = 4;
    Vec3 offset{};  // from the target, in the frame of the heading
    Heading heading = Heading::Target;
    float damping = 0.15f;
    LayerMask walls;  // it comes closer rather than look through these
    Room room;
};

// A swing round a camera's target, in degrees to the right and up, and the share of the way out that has room.
struct RoomyPlace {
    Vec2 swing{};
    float share = 1;
};

// Which way a lens looks: at `point` when there is one, else along `ahead`.
struct Sight {
    Vec3 ahead = kForward;
    std::optional<Vec3> point;
};

// Where `offset` from a target ends up once swung round it.
Vec3 Swung(Vec3 offset, Vec2 swing);
// The smallest swing of `offset` round `from` that has `room`, trying `first` right after none. Nothing when there is
// no such place.
std::optional<RoomyPlace> FindRoom(Vec3 from, Vec3 offset, const Sight& sight, const Room& room,
                                   const Physics::Filter& walls, Vec2 first = {});

// How a camera turns to what it looks at.
struct Aim {
    Vec3 offset{};  // in the target's frame
    float horizontalDamping = 0;
    float verticalDamping = 0;
};

// A way of looking, which draws nothing itself. The `CameraDirector` takes the running one of the highest priority, and
// among equals the last enabled. With nothing to follow or look at it stays as its object is put.
class VirtualCamera : public Listed<VirtualCamera> {
public:
    int priority = 0;
    float fieldOfView = 55;
    float blendSeconds = 0.5f;  // when it takes over; 0 cuts

    Handle<Object> follow;
    Framing framing;
    Handle<Object> lookAt;
    Aim aim;
    Handle<Object> body;  // what `follow` is part of, whose colliders are no walls; empty: `follow` alone

    // The next update goes straight to its goal.
    void Snap() { settled = false; }
    // Moves its object on by `seconds`. The director does this for the one that is live.
    virtual Viewpoint Update(float seconds);

private:
    void Follow(float seconds);
    Quat HeadingTo(Vec3 target) const;
    Vec3 ClearOfWalls(Vec3 wanted, Quat heading, float seconds);
    Physics::Filter Walls() const { return {framing.walls, body ? body.Get() : follow.Get()}; }
    float ClearReach(Vec3 from, Vec3 to);
    Vec3 LookPoint() const;
    Quat Aimed(Quat from, float seconds) const;
    float CatchUp(float damping, float seconds) const;

    bool settled = false;
    Vec3 pivot{};
    float distance = 0;
    // Shares of the way from the target to the wanted place, and the ends of the last casts.
    float reach = 1, clearReach = 1, roomReach = 1;
    Vec3 castFrom{}, castTo{}, searchFrom{}, searchTo{};
    // Degrees by which it swings round its target to find room: to the right, and up.
    Vec2 swing{}, goalSwing{};
};

// Glides through its stops in order, each time that it is enabled, and rests at the last.
class PathCamera final : public VirtualCamera {
public:
    std::vector<Viewpoint> stops;
    float duration = 8;

    void OnEnable() override;
    Viewpoint Update(float seconds) override;

private:
    float elapsed = 0;
};

}  // namespace Quorvane
