/*
 * Builds a balance row, fills it from a BalanceInfo and turns a press of its refresh button into
 * refreshEvent.
 */
#include "wallet_sample/items/balance_item.h"

#include "engine/scene/app.h"
#include "wallet_sample/ui/number_format.h"
#include "wallet_sample/ui/sample_style.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Items {

void BalanceItem::Build(Object& row) {
    BoxOf(row).Place(Sized(kFill, kFit));
    DressAsCard(row);
    row.Add<LineLayout>(LineLayout::kRow, Space::kS, Insets::Sides(Space::kM, Space::kS));
    BalanceItem& item = row.Add<BalanceItem>();
    Object& texts = AddColumn(row, "Texts", Sized(kFill, kFit), 0);
    item.balanceText = &AddText(texts, "Amount", "", kHeadingText.Left().In(Palette::kGold));
    item.contractText = &AddText(texts, "Contract", "", kCaptionText.Left());
    item.refreshButton = AddIconButton(row, "Refresh", "refresh", ButtonKind::Secondary).button;
}

// A null entry redraws the stored one, which brings the amount back after SetPlaceholder has
// overwritten it.
void BalanceItem::Setup(const Wax::Payload::BalanceInfo* newInfo) {
    if (newInfo) balanceInfo = *newInfo;
    balanceText->text =
        fmt::format("{} {}", Service<Tools::NumberFormat>().Write(balanceInfo.balance), balanceInfo.symbol);
    contractText->text = balanceInfo.contract;
}

void BalanceItem::OnStart() {
    // The contract is read at the press and not now, so the event names the one from the latest
    // Setup.
    refreshButton->onClick.Connect(this, [this] { refreshEvent.Emit(balanceInfo.contract); });
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Items
