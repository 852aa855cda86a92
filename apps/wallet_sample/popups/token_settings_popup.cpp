/*
 * Edits the stored token contracts through rows that each hold a copy of one entry. Initialize
 * makes a row per stored entry, AddNew and Delete change only the rows, and Save rebuilds the
 * stored list from them. A typed name is the exception: Rename writes it to the stored entry
 * straight away.
 */
#include "wallet_sample/popups/token_settings_popup.h"

#include "engine/scene/template.h"
#include "engine/ui/controls/scroll_view.h"
#include "wallet/stores/application_settings.h"
#include "wallet_sample/ui/sample_style.h"
#include "wallet_sample/ui/ui_manager.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup {
namespace {

using Data::ContractSetting;
using Items::ContractItem;

std::vector<ContractSetting>& StoredContracts() {
    return ApplicationSettings::TokenSettings()->contracts;
}

void Rename(const ContractSetting& edited) {
    // Found by id, since the name is what changed. A row from AddNew is not stored yet, so its
    // edits match nothing here and wait for Save.
    const auto stored = std::ranges::find(StoredContracts(), edited.id, &ContractSetting::id);
    if (stored != StoredContracts().end()) stored->contract = edited.contract;
}

}  // namespace

void TokenSettingsPopup::Build() {
    const PopupParts popup = AddPopup(GetObject(), "Token Contracts");
    closeButton = &popup.closeButton;
    AddText(popup.body, "Hint", "A login fetches your balance with each of these.", kCaptionText.Left());
    container = &AddScrollList(popup.body, "List", Sized(kFill, 400));
    Object& buttons = AddRow(popup.body, "Buttons", Sized(kFill, kTouchSize));
    newButton = AddButton(buttons, "New", "Add contract", ButtonKind::Secondary).button;
    saveButton = AddButton(buttons, "Save", "Save", ButtonKind::Primary).button;
}

void TokenSettingsPopup::Initialize(const Abstraction::IInitializationArgs*) {
    container->DestroyChildren();
    // The pointers go together with the rows they point to; additions and deletions left unsaved
    // are dropped as well.
    items.clear();
    for (const ContractSetting& setting : StoredContracts()) AddItem(setting);
}

void TokenSettingsPopup::OnStart() {
    closeButton->onClick.Connect(UIManager::Instance(), &UIManager::ClosePopup);
    saveButton->onClick.Connect(this, &TokenSettingsPopup::Save);
    newButton->onClick.Connect(this, &TokenSettingsPopup::AddNew);
}

void TokenSettingsPopup::AddItem(const ContractSetting& setting) {
    ContractItem* item =
        items.emplace_back(Instantiate({"Contract", ContractItem::Build}, container).Get<ContractItem>());
    item->deleteEvent.Connect(this, &TokenSettingsPopup::Delete);
    item->editEvent.Connect(Rename);
    item->Setup(setting);
}

void TokenSettingsPopup::AddNew() {
    AddItem(ContractSetting::CreateDefault());
    // AddItem appends, so the last item is the new row.
    items.back()->contractInputField->Activate();
    container->GetInParent<ScrollView>()->ScrollTo(kFill);
}

void TokenSettingsPopup::Delete(const ContractSetting& setting) {
    std::erase_if(items, [&](const ContractItem* item) {
        if (item->setting.id == setting.id) item->GetObject().Destroy();
        return item->setting.id == setting.id;
    });
}

void TokenSettingsPopup::Save() const {
    // Clearing first loses nothing, as the rows carry their own copies.
    StoredContracts().clear();
    for (const ContractItem* item : items) {
        // An invalid entry is left out without a message: of three rows with one invalid, two are
        // stored, in row order.
        if (item->setting.IsValid()) StoredContracts().push_back(item->setting);
    }
    ApplicationSettings::Save();
    UIManager::Instance()->ClosePopup();
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup
