#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/text.h"
#include "wallet/wax/payload.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Items {

// A row with one token's balance.
class BalanceItem final : public Component {
public:
    static void Build(Object& row);

    // Without an entry it shows the one that it has again.
    void Setup(const Wax::Payload::BalanceInfo* newInfo);
    void SetPlaceholder(std::string placeholder) const { balanceText->text = std::move(placeholder); }

    Wax::Payload::BalanceInfo balanceInfo;
    Signal<const std::string&> refreshEvent;  // with the contract

    Text* balanceText = nullptr;
    Button* refreshButton = nullptr;

private:
    void OnStart() override;

    Text* contractText = nullptr;
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Items
