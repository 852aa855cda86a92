#pragma once

#include "engine/ui/canvas.h"
#include "match/combat/weapons/ranged_weapon.h"

namespace Quorvane::Vantrel {

// While a shot is aimed with the crosshair, shows where something that the crosshair does not show would stop it: a
// mark on that spot and the crosshair dimmed, so that nobody fires blind.
class ShotMarker final : public Component {
public:
    // Over the whole of `parent`, which fills the screen, beside the crosshair.
    static ShotMarker& Build(Object& parent, Object& crosshair);

    Handle<RangedWeapon> weapon;  // whose shot is aimed; empty while none is

private:
    void OnLateFrame() override;
    void Show(std::optional<Vec3> blockedAt);

    Object* crosshair = nullptr;
    CanvasGroup* crosshairShade = nullptr;
    Object* mark = nullptr;
};

}  // namespace Quorvane::Vantrel
