/*
 * Declares the popup that takes a balance, picked in a drop-down, and an amount, and turns them
 * into a token transfer. ProfileView opens it and awaits the result, from which it reads the
 * transaction ID and the token contract.
 */
#pragma once

#include "engine/ui/controls/dropdown.h"
#include "wallet/wax/payload.h"
#include "wallet_sample/popups/transfer_popup.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup {

class TransferTokenPopup final : public TransferPopup<Wax::Payload::TransferTokenPayloadData> {
public:
    static constexpr std::string_view kName = "TransferTokenPopup";

    void Build();
    void Initialize(const Abstraction::IInitializationArgs* args) override;

    // Null at construction. UIManager's factory calls Build before Initialize, so these have to be
    // set in Build.
    Text* balanceText = nullptr;
    Dropdown* symbolDropDown = nullptr;
    TextField* amountInput = nullptr;

private:
    void OnStart() override;
    bool CheckForm() const override;
    Task<Wax::Payload::TransferTokenPayloadData> Send() const override;

    void ShowToken() const;
    void CheckAmount(const std::string& text) const;
    // Empty when the account has no balances.
    const Wax::Payload::BalanceInfo* SelectedBalance() const;
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup
