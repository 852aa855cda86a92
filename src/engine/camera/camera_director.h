#pragma once

#include "engine/camera/virtual_camera.h"

namespace Quorvane {

// Moves the `Camera` on its object to the live virtual camera, and blends when another takes over.
class CameraDirector final : public Component {
public:
    VirtualCamera* Live() const { return live; }
    bool IsBlending() const { return blended < blendSeconds; }

    // A tremor that dies away. A grenade at one's feet is about 1.
    void Shake(float strength) { tremor = std::max(tremor, strength); }

    void OnWake() override;

private:
    void Direct();
    void SwitchTo(VirtualCamera* next);
    Quat Tremble();

    Handle<VirtualCamera> live;
    std::optional<Viewpoint> shown;
    Viewpoint blendStart;
    float blended = 0;
    float blendSeconds = 0;
    float tremor = 0;
};

}  // namespace Quorvane
