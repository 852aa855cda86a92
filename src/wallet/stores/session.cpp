#include "wallet/stores/session.h"

#include "engine/platform/preferences.h"
#include "engine/scene/app.h"
#include "wallet/tools/serializer.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts {
namespace {

struct Store {
    std::optional<Wax::Payload::AuthenticationPayloadData> account;
};

}  // namespace

std::optional<Wax::Payload::AuthenticationPayloadData>& Session::UserAccount() {
    return Service<Store>().account;
}

void Session::Setup() {
    if (!Service<Preferences>().HasKey(kUserAccountKey)) return;
    Tools::Serializer::TryDeserialize(ReturnStoredAccountJson(), UserAccount());
}

void Session::Save() {
    Service<Preferences>().SetString(kUserAccountKey, Tools::Serializer::Serialize(UserAccount()));
}

void Session::Delete() {
    UserAccount().reset();
    Service<Preferences>().DeleteKey(kUserAccountKey);
    Service<Preferences>().Save();
}

std::string Session::ReturnStoredAccountJson() {
    return Service<Preferences>().GetString(kUserAccountKey);
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts
