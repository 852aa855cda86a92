#pragma once

#include "engine/scene/singleton.h"
#include "profile/rewards/reward_ui_controller.h"

namespace Quorvane::Vantrel {

// Every gain or loss passes through here: it changes the live profile, saves, and opens the reward popup.
class RewardHandler : public Singleton<RewardHandler> {
public:
    explicit RewardHandler(RewardUIController& popup) : rewardPopUP(popup) {}

    void OnWake() override { BecomeLastingInstance(); }

    // The profile changes at once; only the popup waits for `popupDelay` seconds.
    void GiveReward(const RewardDictionary& rewards, float popupDelay = 0) {
        Give(rewards, rewardDisplayType::VictoryReward, popupDelay);
    }
    void GiveLevelUpReward(const RewardDictionary& rewards) { Give(rewards, rewardDisplayType::LevelUpReward); }
    // Grants no items.
    void GivePenalty(const RewardDictionary& rewards, float popupDelay = 0) {
        Give(rewards, rewardDisplayType::Penalty, popupDelay);
    }
    void GiveItemReward(const ItemBase& itemBase);
    bool IsPopupOpen() const { return rewardPopUP.GetObject().IsShown(); }

    // Only shows them: the shop has granted them already.
    void DropCrateItems(const std::vector<const ItemBase*>& items, const std::string& title) const;
    void SaveData() const;
    // Empty, and logged, when that is none of `RewardKeys`.
    std::string GetIconForRewardType(std::string_view rewardType) const;

private:
    void Give(const RewardDictionary& rewards, rewardDisplayType kind, float popupDelay = 0);
    void ShowPopup(const RewardDictionary& rewards, rewardDisplayType kind) const;
    void Apply(const std::string& key, int amount, rewardDisplayType kind);
    void GiveBooster(const ItemBase& booster) const;

    RewardUIController& rewardPopUP;
    const std::vector<RewardIcon>& rewardIcons = RewardTable::Get().icons;
};

}  // namespace Quorvane::Vantrel
