/*
 * Builds and runs one editable contract row: typing updates the row's own setting and reports it,
 * and the delete button reports it without removing anything itself.
 */
#include "wallet_sample/items/contract_item.h"

#include "wallet_sample/ui/sample_style.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Items {

void ContractItem::Build(Object& row) {
    BoxOf(row).Place(Sized(kFill, kTouchSize));
    row.Add<LineLayout>(LineLayout::kRow, Space::kS);
    ContractItem& item = row.Add<ContractItem>();
    item.contractInputField = AddInputField(row, "Name", "The contract's account").inputField;
    item.deleteButton = AddIconButton(row, "Delete", "trash", ButtonKind::Secondary).button;
}

void ContractItem::Setup(Data::ContractSetting newSetting) {
    setting = std::move(newSetting);
    contractInputField->SetText(setting.contract, false);
    // Default contracts can be neither renamed nor deleted; both controls are locked together.
    contractInputField->interactable = deleteButton->interactable = !setting.isDefault;
}

void ContractItem::OnStart() {
    deleteButton->onClick.Connect(this, [this] { deleteEvent.Emit(setting); });
    contractInputField->onValueChanged.Connect(this, [this](const std::string& text) {
        // Stored before the event, so that listeners get the new name with the unchanged id.
        setting.contract = text;
        editEvent.Emit(setting);
    });
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Items
