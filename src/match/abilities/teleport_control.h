#pragma once

#include "engine/scene/layers.h"
#include "net/networking.h"

namespace Quorvane {
class Camera;
struct PointerInput;
}  // namespace Quorvane

namespace Quorvane::Vantrel {

class Map;

// Marks a teleport orb, which a teleport may end at.
class TeleportGate final : public NetworkBehaviour {};

// Lets the orb itself make way for whoever stands on its pad, and glow through a grey screen.
class OrbStand final : public Component {
public:
    Object* orb = nullptr;  // what floats over the pad

private:
    void OnStart() override;
    void OnFrame() override;
};

// While it is shown, a tap seen through the teleport camera that lands on an orb sends the teleport, if this peer owns
// the character who is teleporting. Taps elsewhere do nothing.
class TeleportControl final : public Component {
public:
    LayerMask targetLayer;
    Camera* mainCamera = nullptr;  // taken before the first frame
    std::vector<Object*> orbs;

    // The orb under the pixel, or else the nearest within a thumb's reach of it, if there is one.
    NetworkObject* OrbAt(Vec2 pixel) const;

private:
    void OnWake() override;
    void OnStart() override;
    void Tap(const PointerInput& pointer) const;
    NetworkObject* NearestOrb(Vec2 pixel) const;
};

// An orb on each of the map's `TeleportOrb_N` marks, and the control that is hidden until a teleport is offered.
TeleportControl& AddTeleportOrbs(Object& root, const Map& map);

}  // namespace Quorvane::Vantrel
