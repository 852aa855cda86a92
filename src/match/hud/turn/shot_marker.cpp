#include "match/hud/turn/shot_marker.h"

#include "engine/camera/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/box.h"
#include "kit/style/look.h"

namespace Quorvane::Vantrel {
namespace {

using Utilities::UI::Palette::kAlert;

constexpr float kDimmed = 0.3f;  // of the crosshair's opacity
constexpr float kMarkSize = 44;

// A ring with a bar across it, the sign for "no way through".
Object& AddMark(Object& parent) {
    Object& mark = AddBox(parent, "ShotBlocked", Sized(kMarkSize, kMarkSize));
    auto& ring = mark.Add<Image>(kClear, Image::kRound);
    ring.borderColor = kAlert;
    ring.borderWidth = 6;
    Object& bar = AddBox(mark, "Bar", Sized(kMarkSize - 8, 6));
    bar.Add<Image>(kAlert, 3);
    bar.SetLocalRotation(Euler(0, 0, 45));
    mark.SetActive(false);
    return mark;
}

}  // namespace

ShotMarker& ShotMarker::Build(Object& parent, Object& crosshair) {
    auto& marker = AddBox(parent, "ShotCheck").Add<ShotMarker>();
    marker.crosshair = &crosshair;
    marker.crosshairShade = &crosshair.Add<CanvasGroup>();
    marker.mark = &AddMark(marker.GetObject());
    return marker;
}

void ShotMarker::OnLateFrame() {
    const bool isAimed = weapon && crosshair->IsShown() && weapon->AimsAlongCrosshair();
    Show(isAimed ? weapon->Sight().blockedAt : std::nullopt);
}

// The mark moves by its transform, in the canvas's units, so that the layout need not run again.
void ShotMarker::Show(std::optional<Vec3> blockedAt) {
    const Camera* camera = Camera::Main();
    const Vec3 seen = blockedAt && camera ? camera->ToViewport(*blockedAt) : Vec3(0);
    const bool isShown = seen.z > 0;
    crosshairShade->alpha = isShown ? kDimmed : 1;
    mark->SetActive(isShown);
    const Vec2 size = GetObject().Get<Box>()->Size();
    if (isShown) mark->SetLocalPosition(Vec3((Vec2(seen) - 0.5f) * size, 0));
}

}  // namespace Quorvane::Vantrel
