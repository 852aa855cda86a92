#pragma once

#include "engine/scene/object.h"

namespace Quorvane {
class Image;
class Text;
}  // namespace Quorvane

namespace Quorvane::Vantrel {

enum class rewardDisplayType { None, VictoryReward, Penalty, LevelUpReward };

// One tile of the reward popup, or of an opened crate.
class RewardItem_UI final : public Component {
public:
    static constexpr Vec2 kSize{248, 300};
    // As a `rewardType`: shows `amount` as it is.
    static constexpr const char* kCrateItem = "Crate Item";

    // Adds a tile, which pops in.
    static RewardItem_UI& Build(Object& parent, std::string name);

    // `rewardType` is one of `RewardKeys`, `kCrateItem`, or an item's name.
    void SetData(std::string icon, std::string_view amount, std::string_view rewardType, rewardDisplayType displaytype);
    std::pair<std::string, std::string> GetData() const;  // the picture and the text

    Image* rewardIcon = nullptr;
    Text* rewardAmount = nullptr;
};

}  // namespace Quorvane::Vantrel
