/*
 * Asks for a token, recipient, amount and memo, and sends the tokens through the wallet runtime.
 * The dropdown position doubles as the index into the session's balance list, which ties the
 * symbol, the shown holding and the contract together. Finishing an edit of the amount caps it at
 * the holding, and the base class runs CheckForm and Send on the transfer button.
 */
#include "wallet_sample/popups/transfer_token_popup.h"

#include "wallet/logger/tallowgrin_logger.h"
#include "wallet/stores/session.h"
#include "wallet/wax/tallowgrin_runtime.h"
#include "wallet_sample/popups/alert_popup.h"
#include "wallet_sample/ui/number_format.h"
#include "wallet_sample/ui/sample_style.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup {
namespace {

using Tools::NumberFormat;
using Wax::Payload::BalanceInfo;

std::string Unreadable(std::string_view text) {
    return fmt::format("Failed to parse amount: \"{}\" is no amount that can be sent", text);
}

}  // namespace

void TransferTokenPopup::Build() {
    const PopupParts popup = AddPopup(GetObject(), "Send Tokens");
    closeButton = &popup.closeButton;
    Object& token = AddFormRow(popup.body, "Token");
    symbolDropDown = &AddDropdown(token, "Token", Sized(260, kTouchSize));
    AddText(token, "Label", "You have", kCaptionText.Right());
    balanceText = &AddText(token, "Held", "", kHeadingText.In(Palette::kGold), Sized(kFit, kFit));
    toAccountInput = &AddFormField(popup.body, "To", "Such as " + Service<WalletSettings>().payee);
    amountInput = &AddFormField(popup.body, "Amount", "0");
    memoInput = &AddFormField(popup.body, "Memo", "Optional");
    transferButton = AddButton(popup.body, "Transfer", "Transfer", ButtonKind::Primary).button;
}

void TransferTokenPopup::Initialize(const Abstraction::IInitializationArgs*) {
    std::vector<std::string> symbols;
    // Same order as the balance list, with repeated symbols kept, because SelectedBalance goes by
    // position.
    for (const BalanceInfo& entry : Session::UserAccount()->balance) symbols.push_back(entry.symbol);
    symbolDropDown->SetOptions(std::move(symbols));
    ShowToken();
}

void TransferTokenPopup::OnStart() {
    // The base connects the transfer and close buttons; without this call they would do nothing.
    TransferPopup::OnStart();
    amountInput->onEndEdit.Connect(this, &TransferTokenPopup::CheckAmount);
    symbolDropDown->onValueChanged.Connect(this, [this](int) { ShowToken(); });
}

bool TransferTokenPopup::CheckForm() const {
    const bool filledIn = !toAccountInput->GetText().empty() && !amountInput->GetText().empty();
    if (!filledIn) AlertPopup::Show("Error", "To account and amount are required.");
    return filledIn;
}

Task<Wax::Payload::TransferTokenPayloadData> TransferTokenPopup::Send() const {
    const BalanceInfo* entry = SelectedBalance();
    // Send is no coroutine, so its exceptions leave the call itself; Transfer makes that call
    // inside its try and turns them into the failure of the awaited task.
    if (!entry) throw std::runtime_error("Balance not found");
    // CheckAmount writes the field in the invariant format, so it is read back in that one.
    const std::optional<float> amount = NumberFormat::Invariant().ReadAmount(amountInput->GetText());
    if (!amount) throw std::runtime_error(Unreadable(amountInput->GetText()));
    return Wax::TallowgrinRuntime::Instance()->tallowgrin->TransferToken(
        toAccountInput->GetText(), *amount, entry->contract, entry->symbol, memoInput->GetText());
}

void TransferTokenPopup::ShowToken() const {
    // An amount capped for one token need not fit the holding of the next.
    amountInput->SetText("");
    const BalanceInfo* entry = SelectedBalance();
    balanceText->text = NumberFormat::Invariant().Write(entry ? entry->balance : 0);
}

void TransferTokenPopup::CheckAmount(const std::string& text) const {
    const BalanceInfo* entry = SelectedBalance();
    // With 5 held, 12 becomes 5 and 3 stays 3; unreadable text or no selected entry gives 0, which
    // logs an error and empties the field.
    const float amount = std::min(Service<NumberFormat>().ReadAmount(text).value_or(0), entry ? entry->balance : 0);
    if (amount <= 0) Logger::TallowgrinLogger::Log(Unreadable(text), Logger::LogType::Error);
    amountInput->SetText(amount > 0 ? NumberFormat::Invariant().Write(amount) : "");
}

// By its place and not its symbol: two contracts may use the same one.
const BalanceInfo* TransferTokenPopup::SelectedBalance() const {
    // By reference, since the returned pointer has to point into the session's list and not into a
    // local copy.
    const std::vector<BalanceInfo>& balances = Session::UserAccount()->balance;
    // A negative value wraps to a huge index and so ends in nullptr, like an index past the end.
    const auto index = static_cast<std::size_t>(symbolDropDown->Value());
    return index < balances.size() ? &balances[index] : nullptr;
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup
