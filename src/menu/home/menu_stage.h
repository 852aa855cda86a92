#pragma once

#include "engine/camera/camera.h"
#include "engine/scene/object.h"

namespace Quorvane::Vantrel {

// The live scene behind the menu: a diorama with four stands, under a camera that drifts.
class MenuStage final : public Component {
public:
    static constexpr int kStands = 4;

    // Whoever is on a stand has that stand's layer, so that a preview's camera can see them alone.
    static constexpr int LayerOfStand(int index) { return kFirstStandLayer + index; }
    static MenuStage& Build(Object& parent);

    Object& Stand(int index) const;
    void ShowCast(bool shown) const;

    Camera* camera = nullptr;

    void OnFrame() override;

private:
    static constexpr int kFirstStandLayer = 24;

    Object* diorama = nullptr;
    Object* mark = nullptr;
};

}  // namespace Quorvane::Vantrel
