#pragma once

#include <optional>

#include "wallet/stores/token_settings.h"

namespace Quorvane {

// The device's token-contract settings, kept in its preferences.
class ApplicationSettings {
public:
    static constexpr std::string_view kTokenSettingsKey = "tokenSettings";

    // Empty before `Setup` and after `Delete`.
    static std::optional<Samples::TallowgrinWallet::Scripts::Data::TokenSettings>& TokenSettings();

    // Reads them afresh. When none that can be read are stored, it stores the defaults.
    static void Setup();
    static void Save();
    static void Delete();
};

}  // namespace Quorvane
