#pragma once

#include "kit/style/style.h"

namespace Quorvane::Vantrel {

// One objective of a list.
class ObjectiveRow final : public Component {
public:
    static constexpr const char* kClaimed = "CLAIMED";

    static ObjectiveRow& Build(Object& parent, std::string name);

    // `count` is "2/5"; any other text fills the bar.
    void SetData(std::string text, std::string reward, std::string count, bool canClaim, std::string id);

    Text* objectiveText = nullptr;
    Text* counterText = nullptr;
    Text* rewardText = nullptr;
    Object* claimBtn = nullptr;
    Image* counterSlider = nullptr;
    std::string objID;

private:
    void Claim() const;

    Image* emblem = nullptr;
};

}  // namespace Quorvane::Vantrel
