/*
 * Photographs one figure as a light shape on black, then answers questions about the picture by
 * counting bright pixels. The constructor changes the live scene's camera, materials and labels,
 * takes the picture, and puts them back, so the scene goes on as before. Later queries read only
 * the stored picture and do not follow the figure when it moves.
 */
#include "support/figure_mask.h"

#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"

namespace Quorvane::Testing {
namespace {

bool IsUnder(const Object& object, const Object& root) {
    for (const Object* each = &object; each; each = each->Parent()) {
        if (each == &root) return true;
    }
    return false;
}

}  // namespace

FigureMask::FigureMask(Device& device, const Object& figure, Int2 size) {
    device.With([&] {
        Camera& camera = *Camera::Main();
        const auto background = std::pair(camera.background, camera.backgroundColour);
        camera.background = Background::Colour;
        camera.backgroundColour = kBlack;

        std::vector<std::pair<MeshRenderer*, Material>> materials;
        for (MeshRenderer* renderer : App::Current().scenes.FindComponents<MeshRenderer>()) {
            // The material is copied before it is changed, for the restoring loop below.
            materials.emplace_back(renderer, renderer->material);
            Material& material = renderer->material;
            if (IsUnder(renderer->GetObject(), figure)) {
                // Emission makes the figure bright without help from the scene's lights. Other
                // meshes are cut away, so the figure counts even where a wall would hide it.
                material = {.tint = kBlack, .emission = Vec3(4)};
            } else {
                material.cutoutHeight = -Material::kWhole;
            }
        }
        std::vector<Canvas*> labels;  // names and health bars over heads
        for (Canvas* canvas : App::Current().scenes.FindComponents<Canvas>()) {
            // Only canvases that are enabled now are noted, so that the restoring loop does not
            // switch on one that was off.
            if (canvas->IsEnabled() && IsUnder(canvas->GetObject(), figure)) labels.push_back(canvas);
        }
        for (Canvas* label : labels) label->SetEnabled(false);

        picture = device.TakeWorldPicture(size);

        for (Canvas* label : labels) label->SetEnabled(true);
        for (auto& [renderer, material] : materials) renderer->material = material;
        std::tie(camera.background, camera.backgroundColour) = background;
    });
}

bool FigureMask::Covers(Vec2 point) const {
    // Viewport y runs upwards and bitmap rows downwards: at 320x180, the point (0.5, 0.25) is
    // pixel (160, 135). The clamp brings x = 1, which would be column 320, back to 319.
    const Int2 pixel = glm::clamp(Int2(Vec2(point.x, 1 - point.y) * Vec2(picture.size)), Int2(0), picture.size - 1);
    return picture.At(pixel.x, pixel.y).r > 100;
}

float FigureMask::Share(Vec2 centre, Vec2 half) const {
    // At 320x180, the default centre with a half of 0.25 spans (80, 45) to (240, 135), or 14400
    // pixels. Parts beyond the edge are left out of the total as well, and an area wholly outside
    // gives 0.
    const Int2 low = glm::max(Int2((centre - half) * Vec2(picture.size)), Int2(0));
    const Int2 high = glm::min(Int2((centre + half) * Vec2(picture.size)), picture.size);
    int covered = 0;
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) covered += picture.At(x, picture.size.y - 1 - y).r > 100;
    }
    const int all = (high.x - low.x) * (high.y - low.y);
    return all > 0 ? static_cast<float>(covered) / static_cast<float>(all) : 0;
}

}  // namespace Quorvane::Testing
