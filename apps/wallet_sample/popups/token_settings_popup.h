#pragma once

#include "wallet_sample/items/contract_item.h"
#include "wallet_sample/ui/abstract_view.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup {

// Edits the list of token contracts. A changed name holds at once; added and deleted entries only when saved.
class TokenSettingsPopup final : public Abstraction::AbstractView {
public:
    static constexpr std::string_view kName = "TokenSettingsPopup";

    void Build();
    void Initialize(const Abstraction::IInitializationArgs* args) override;

    Object* container = nullptr;
    Button* closeButton = nullptr;
    Button* newButton = nullptr;
    Button* saveButton = nullptr;
    std::vector<Items::ContractItem*> items;  // they hold the entries being edited

private:
    void OnStart() override;
    void AddItem(const Data::ContractSetting& setting);
    void AddNew();
    void Delete(const Data::ContractSetting& setting);
    void Save() const;
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup
