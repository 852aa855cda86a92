#pragma once

#include "catalog/levels/reward.h"
#include "profile/rewards/reward_item_ui.h"

namespace Quorvane {
class AudioSource;
}

namespace Quorvane::Vantrel {

// The reward popup. It keeps its tiles until it is closed: a later amount replaces an earlier one, and items add up.
class RewardUIController final : public Component {
public:
    // Adds it hidden, on a canvas of its own.
    static RewardUIController& Build(Object& parent);

    // Its object must be shown.
    void ShowRewards(RewardDictionary rewards, rewardDisplayType isPenalty);
    Routine DisplayRewardsCoroutine(RewardDictionary rewards, rewardDisplayType isPenalty);
    void Close();

    Object* rewardPopupPanel = nullptr;
    Object* victoryMessage = nullptr;
    Object* penaltyMessage = nullptr;
    Object* levelUpMessage = nullptr;
    Text* levelReached = nullptr;
    Object* rewardContainer = nullptr;
    AudioSource* levelUpSFX = nullptr;

private:
    void ShowHeader(rewardDisplayType kind) const;
    void ShowAmount(const std::string& key, int amount, rewardDisplayType kind) const;
    void ShowItem(const std::string& id, int amount, rewardDisplayType kind) const;
    void FitTiles() const;
};

}  // namespace Quorvane::Vantrel
