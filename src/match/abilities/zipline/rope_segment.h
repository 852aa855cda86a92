#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"

namespace Quorvane::Vantrel {

namespace Dredgeling {
class NetworkPlayerWeaponManager;
}

// One link of a zipline's rope. Only the tip reacts to what it touches: a surface made for the zipline holds it.
class RopeSegment final : public Component, public ContactListener {
public:
    static constexpr const char* kSurfaceTag = "ZiplineSurface";

    // A light ball that no gravity pulls, on the layer of shots.
    static Template Recipe();

    void InitialiseLastSegment(Dredgeling::NetworkPlayerWeaponManager& manager);

    bool isLastSegment = false;
    Handle<Dredgeling::NetworkPlayerWeaponManager> weaponManager;  // whose rope it is
    RigidBody* rb = nullptr;
    LineRenderer* bite = nullptr;  // a ring round the tip where it holds, so that the end of the ride is seen

private:
    void OnTouch(const Contact& contact) override;
    void ShowBite(Vec3 normal);
};

}  // namespace Quorvane::Vantrel
