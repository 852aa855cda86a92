#include "menu/home/menu_stage.h"

#include <fmt/format.h>

#include "base/clock.h"
#include "engine/audio/audio_source.h"
#include "engine/content/data_field.h"
#include "engine/render/lighting.h"
#include "engine/render/model_instance.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kDesignedAspect = 16.f / 9;
// Metres to the camera's right, which keeps the cast clear of the panel on that side.
constexpr float kSideStep = 0.9f;
constexpr Vec2 kDrift{0.22f, 0.06f};
constexpr Vec2 kDriftRates{0.21f, 0.33f};  // radians a second
constexpr float kFocusDistance = 8.4f;

// A narrower screen sees more above and below rather than less to the sides, as the interface does.
float FittedFieldOfView(float designed, Vec2 screen) {
    const float widening = std::max(1.f, kDesignedAspect * screen.y / screen.x);
    return 2 * Degrees(std::atan(std::tan(Radians(designed / 2)) * widening));
}

}  // namespace

MenuStage& MenuStage::Build(Object& parent) {
    Object& object = parent.AddChild("Stage");
    MenuStage& stage = object.Add<MenuStage>();
    stage.diorama = &AddScenery(object, "models/menu/diorama.glb");
    stage.mark = stage.diorama->Find("Camera_Menu");
    for (int index = 0; index < kStands; ++index) stage.Stand(index).layer = LayerOfStand(index);
    stage.camera = &object.AddChild("Camera").Add<Camera>();
    stage.camera->lighting = stage.diorama->GetInChildren<Lighting>();
    stage.ShowCast(true);
    AddMusic(object, "music/menu");
    return stage;
}

Object& MenuStage::Stand(int index) const {
    return *diorama->Find(fmt::format("Stand_{}", index));
}

void MenuStage::ShowCast(bool shown) const {
    camera->layers = LayerMask::Of(diorama->layer);
    for (int index = 0; shown && index < kStands; ++index)
        camera->layers.bits |= LayerMask::Of(LayerOfStand(index)).bits;
}

void MenuStage::OnFrame() {
    const Vec2 drift = kDrift * glm::sin(kDriftRates * static_cast<float>(Time().realTime));
    Object& eye = camera->GetObject();
    eye.SetPosition(mark->ToWorld({kSideStep + drift.x, drift.y, 0}));
    eye.LookAt(mark->ToWorld({kSideStep, 0, kFocusDistance}));
    camera->fieldOfView = FittedFieldOfView(ExtrasOf(*mark)["fov"].As<float>(), camera->PixelSize());
}

}  // namespace Quorvane::Vantrel
