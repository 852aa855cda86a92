/*
 * Shows the shop's dialog in one of two forms. Ask and Refuse both go through Show, which rebuilds
 * the exhibit, sets the text and picks the buttons: confirm and cancel for a question, a single
 * return button for a refusal. The panel does not act on the answer itself; the code that builds
 * it connects the buttons.
 */
#include "menu/shop/transaction_panel.h"

#include "base/text.h"
#include "engine/audio/mixer.h"
#include "engine/scene/tweens.h"
#include "menu/rarity_colour.h"
#include "menu/shop/item_picture.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

// The second half of a double tap on a tile must not answer the question.
constexpr float kGuardSeconds = 0.3f;

void Exhibit(Object& showcase, const ItemBase& item) {
    // A banner gets a wide frame of 780 by 280, other items a square of 280.
    AddItemPicture(AddBox(showcase, "Frame", Sized(item.As<BannerItem>() ? 780 : 280, 280)), item);
    AddText(showcase, "Name", ToUpper(item.itemName), kTitleText.In(RarityColour(item.rarity)));
    AddText(showcase, "Description", item.description, kCaptionText.Wrapped());
}

}  // namespace

TransactionPanel& TransactionPanel::Build(Object& parent) {
    const auto [root, body] = AddDialog(AddScreen(parent, "Checkout", SortOrder::kPopup), "Transaction", 900);
    root.SetActive(false);
    // Placed on the dialog's root, so that switching the panel's own object shows or hides the
    // whole dialog.
    TransactionPanel& panel = root.Add<TransactionPanel>();
    panel.showcase = &AddColumn(body, "Item", Sized(kFill, kFit), Space::kS);
    AddBox(body, "Rule", Sized(kFill, 2)).Add<Image>(Palette::kEdge);
    panel.transactionText = &AddText(body, "Text", "", kHeadingText.Wrapped());
    Object& buttons = AddRow(body, "Buttons", Sized(kFill, kTouchSize));
    panel.transactionCancelButton = AddButton(buttons, "Cancel", "CANCEL", ButtonKind::Secondary).button;
    panel.transactionConfirmButton = AddButton(buttons, "Confirm", "CONFIRM", ButtonKind::Reward).button;
    panel.transactionReturnButton = AddButton(buttons, "Return", "BACK TO THE SHOP", ButtonKind::Primary).button;
    // Added last so that it covers the buttons; it is clear to the eye but takes the taps while
    // active.
    panel.guard = &AddBox(root, "Guard");
    panel.guard->Add<Image>(kClear).blocksPointer = true;
    return panel;
}

void TransactionPanel::Ask(const ItemBase& item, std::string question) {
    Show(&item, std::move(question), true);
}

void TransactionPanel::Refuse(const ItemBase* item, std::string reason) {
    Show(item, std::move(reason), false);
    PlaySound("ui/error");
}

void TransactionPanel::Show(const ItemBase* item, std::string text, bool isQuestion) {
    showcase->DestroyChildren();
    if (item) Exhibit(*showcase, *item);
    transactionText->text = std::move(text);
    transactionText->color = isQuestion ? kWhite : Palette::kAlert;
    transactionConfirmButton->GetObject().SetActive(isQuestion);
    transactionCancelButton->GetObject().SetActive(isQuestion);
    transactionReturnButton->GetObject().SetActive(!isQuestion);
    GetObject().SetActive(true);
    guard->SetActive(true);
    // The guard goes up at each Show and comes down 0.3 seconds later: a tap after 0.1 seconds
    // hits the guard, one after 0.5 reaches the buttons.
    Tweens::DelayedCall(*this, kGuardSeconds, [this] { guard->SetActive(false); });
}

}  // namespace Quorvane::Vantrel
