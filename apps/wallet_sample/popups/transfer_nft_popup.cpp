/*
 * Asks for the recipient and memo of one NFT and sends it through the wallet runtime. Initialize
 * supplies the asset ID; the base class calls CheckForm and then Send when the transfer button is
 * pressed, and passes the outcome to AwaitResult.
 */
#include "wallet_sample/popups/transfer_nft_popup.h"

#include "wallet/wax/tallowgrin_runtime.h"
#include "wallet_sample/popups/alert_popup.h"
#include "wallet_sample/ui/sample_style.h"
#include "wallet_sample/ui/ui_extensions.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup {

void TransferNFTPopup::Build() {
    const PopupParts popup = AddPopup(GetObject(), "Send an NFT");
    closeButton = &popup.closeButton;
    assetIdText = &AddText(AddFormRow(popup.body, "Asset"), "Asset", "", kHeadingText.Left().In(Palette::kGold));
    toAccountInput = &AddFormField(popup.body, "To", "Such as " + Service<WalletSettings>().payee);
    memoInput = &AddFormField(popup.body, "Memo", "Optional");
    transferButton = AddButton(popup.body, "Transfer", "Transfer", ButtonKind::Primary).button;
}

void TransferNFTPopup::Initialize(const Abstraction::IInitializationArgs* given) {
    // If the cast gives nothing, the asset ID from before stays.
    if (const auto* own = Tools::UIExtensions::CastTo<InitializationArgs>(given)) args = *own;
    assetIdText->text = args.assetId;
}

bool TransferNFTPopup::CheckForm() const {
    // Only an empty account is refused here; the memo may be blank.
    const bool filledIn = !toAccountInput->GetText().empty();
    if (!filledIn) AlertPopup::Show("Invalid Account", "Account cannot be empty");
    return filledIn;
}

Task<Wax::Payload::TransferNFTPayloadData> TransferNFTPopup::Send() const {
    // The braces make a list with this one ID.
    return Wax::TallowgrinRuntime::Instance()->tallowgrin->TransferNFT(toAccountInput->GetText(), {args.assetId},
                                                                       memoInput->GetText());
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup
