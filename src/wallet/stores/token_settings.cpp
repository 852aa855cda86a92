#include "wallet/stores/token_settings.h"

#include <algorithm>

#include "base/guid.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::Data {

ContractSetting ContractSetting::CreateDefault() {
    return {.id = Guid::New().ToString()};
}

TokenSettings TokenSettings::CreateDefault() {
    return {{{.id = "1f6ae6ba-c024-45bb-aaa0-228ae0e674b9", .contract = "eosio.token", .isDefault = true}}};
}

std::vector<std::string> TokenSettings::DistinctContracts() const {
    std::vector<std::string> names;
    for (const ContractSetting& entry : contracts) {
        if (std::ranges::find(names, entry.contract) == names.end()) names.push_back(entry.contract);
    }
    return names;
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::Data
