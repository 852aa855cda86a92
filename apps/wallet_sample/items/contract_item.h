/*
 * Declares the editor row that holds its own copy of a contract setting and reports changes
 * through signals.
 */
#pragma once

#include "engine/ui/controls/text_field.h"
#include "wallet/stores/token_settings.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Items {

// A row of the token settings editor.
class ContractItem final : public Component {
public:
    static void Build(Object& row);

    void Setup(Data::ContractSetting newSetting);

    // The row's working copy, kept current while typing; TokenSettingsPopup::Save collects it from
    // here.
    Data::ContractSetting setting;
    Signal<const Data::ContractSetting&> deleteEvent;
    Signal<const Data::ContractSetting&> editEvent;

    TextField* contractInputField = nullptr;
    Button* deleteButton = nullptr;

private:
    void OnStart() override;
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Items
