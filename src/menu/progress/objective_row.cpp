/*
 * Builds one objective as a card and dresses it for one of three states: under way, ready to
 * claim, or claimed. SetData can be called again and again on the same card, and replaces
 * everything that depends on the state. The card keeps just the objective's ID, which the claim
 * button uses to find the objective in ObjectiveManager.
 */
#include "menu/progress/objective_row.h"

#include <charconv>

#include "base/text.h"
#include "engine/audio/mixer.h"
#include "menu/progress/progress_counters.h"
#include "profile/objectives/objective_manager.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

// "2/5" gives 0.4. "CLAIMED" has no slash and so splits into one part, which gives a full bar. A
// part that does not start with a number stays 0, so "x/5" gives 0, while a goal of 0 gives 1
// through ShareOf.
float ShareIn(std::string_view count) {
    const auto parts = Split(count, '/');
    if (parts.size() != 2) return 1;
    int numbers[2] = {};
    for (int i : {0, 1}) std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), numbers[i]);
    return ShareOf(numbers[0], numbers[1]);
}

}  // namespace

ObjectiveRow& ObjectiveRow::Build(Object& parent, std::string name) {
    Object& card = AddCard(parent, std::move(name), Sized(kFill, 136));
    card.Add<LineLayout>(LineLayout::kRow, Space::kM, Insets::Sides(Space::kM, Space::kS));
    ObjectiveRow& row = card.Add<ObjectiveRow>();

    Object& disc = AddBox(card, "Disc", Sized(kTouchSize, kTouchSize));
    disc.Add<Image>(Palette::kWell, Image::kRound);
    row.emblem = &AddPicture(disc, "Emblem", "", Sized(56, 56));

    Object& words = AddColumn(card, "Words", Sized(kFill, kFit), Space::kXS);
    row.objectiveText = &AddText(words, "Goal", "", kHeadingText.OfSize(42).Left());
    row.rewardText = &AddText(words, "Reward", "", kCaptionText.Left().In(Palette::kGold));

    Object& progress = AddColumn(card, "Progress", Sized(340, kFit), Space::kXS);
    row.counterText = &AddText(progress, "Count", "", kHeadingText.OfSize(36).Right());
    row.counterSlider = &AddBar(progress, "Bar", Palette::kViolet, Sized(kFill, 26));

    UIButton& claim = AddButton(card, "Claim", "CLAIM", ButtonKind::Reward, Sized(240, kTouchSize));
    // Connected to the row itself, so the click uses whichever ID the last SetData stored.
    claim.button->onClick.Connect(&row, &ObjectiveRow::Claim);
    claim.caption->GetObject().Add<Pulse>(0.05f);
    row.claimBtn = &claim.GetObject();
    return row;
}

void ObjectiveRow::SetData(std::string text, std::string reward, std::string count, bool canClaim, std::string id) {
    const bool claimed = count == kClaimed;
    // Claimed is tested first and wins over `canClaim` for the colour and the icon, while the
    // button follows `canClaim` alone.
    const Color colour = claimed ? Palette::kGood : canClaim ? Palette::kGold : Palette::kViolet;
    emblem->picture = IconPath(claimed ? "check" : canClaim ? "gift" : "aim");
    emblem->color = counterSlider->color = colour;
    // The share must be read before `count` is moved into the counter text below.
    counterSlider->fillAmount = ShareIn(count);
    claimBtn->SetActive(canClaim);
    objectiveText->text = std::move(text);
    rewardText->text = std::move(reward);
    rewardText->color = claimed ? Palette::kMuted : Palette::kGold;
    counterText->text = std::move(count);
    objID = std::move(id);
}

void ObjectiveRow::Claim() const {
    PlaySound("ui/claim");
    ObjectiveManager& manager = *ObjectiveManager::Instance();
    // The objective is looked up at the click, so the row holds no pointer that a reload of the
    // lists could leave dangling.
    manager.ObjectiveClaimed(manager.GetObjectiveByID(objID));
}

}  // namespace Quorvane::Vantrel
