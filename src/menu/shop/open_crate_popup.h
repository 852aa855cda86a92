#pragma once

#include "catalog/items/item.h"
#include "kit/style/style.h"

namespace Quorvane {
class Animator;
}

namespace Quorvane::Vantrel {

// Opens a crate before the player's eyes, and then shows what was in it.
class OpenCratePopup final : public Component {
public:
    // It starts hidden, and shows itself whenever a crate is opened.
    static OpenCratePopup& Build(Object& parent);

    void ShowRewards(const std::vector<const ItemBase*>& rewards, const std::string& title);
    // Does nothing before the items are shown.
    void Close();

private:
    // A crate's model in a studio of its own, and the picture of that.
    struct CrateView {
        void SetShown(bool shown) const;

        std::string title;
        std::string openState;
        float pitch;  // of its opening sound
        Object* studio = nullptr;
        Object* image = nullptr;
        Animator* animator = nullptr;
    };

    void AddCrate(Object& stage, CrateView view, const std::string& model, const std::string& graph);
    Routine Reveal(std::vector<const ItemBase*> rewards);
    void AddRewardTile(const ItemBase& item) const;

    Text* header = nullptr;
    Object* closeText = nullptr;
    Object* rewardContainer = nullptr;
    Image* rays = nullptr;
    std::vector<CrateView> crates;
};

}  // namespace Quorvane::Vantrel
