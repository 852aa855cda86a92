#pragma once

#include "engine/camera/camera.h"
#include "engine/ui/image.h"

namespace Quorvane::Vantrel {

inline constexpr float kMinimapSize = 240;

// Keeps the minimap's camera above the active character.
class MinimapCameraFollow final : public Component {
public:
    void SetActivePlayer(Object* player) { activePlayer = player; }

    Handle<Object> activePlayer;
    Vec3 offset{};

private:
    void OnLateFrame() override;
};

// Adds the camera, hidden, and the dial at the top right that shows its picture and who stands where.
MinimapCameraFollow& AddMinimap(Object& parent);

}  // namespace Quorvane::Vantrel
