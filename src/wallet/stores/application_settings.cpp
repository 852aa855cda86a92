#include "wallet/stores/application_settings.h"

#include "engine/platform/preferences.h"
#include "engine/scene/app.h"
#include "wallet/tools/serializer.h"

namespace Quorvane {
namespace {

namespace Data = Samples::TallowgrinWallet::Scripts::Data;

struct Store {
    std::optional<Data::TokenSettings> settings;
};

}  // namespace

std::optional<Data::TokenSettings>& ApplicationSettings::TokenSettings() {
    return Service<Store>().settings;
}

void ApplicationSettings::Setup() {
    Tools::Serializer::TryDeserialize(Service<Preferences>().GetString(kTokenSettingsKey), TokenSettings());
    if (TokenSettings()) return;
    TokenSettings() = Data::TokenSettings::CreateDefault();
    Save();
}

void ApplicationSettings::Save() {
    Service<Preferences>().SetString(kTokenSettingsKey, Tools::Serializer::Serialize(TokenSettings()));
}

void ApplicationSettings::Delete() {
    TokenSettings().reset();
    Service<Preferences>().DeleteKey(kTokenSettingsKey);
    Service<Preferences>().Save();
}

}  // namespace Quorvane
