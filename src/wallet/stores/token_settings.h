#pragma once

#include <string>
#include <vector>

namespace Quorvane::Samples::TallowgrinWallet::Scripts::Data {

// A token contract whose balance a login asks for.
struct ContractSetting {
    static ContractSetting CreateDefault();  // empty, with a fresh ID

    bool IsValid() const { return !contract.empty(); }

    static void Members(auto& self, auto&& member) {
        member("id", self.id);
        member("contract", self.contract);
        member("isDefault", self.isDefault);
        member("isValid", self.IsValid());
    }

    std::string id;
    std::string contract;
    bool isDefault = false;  // the built-in entry, which cannot be edited
};

struct TokenSettings {
    static TokenSettings CreateDefault();

    // What to pass to `Authenticate`: each name once, in list order.
    std::vector<std::string> DistinctContracts() const;

    static void Members(auto& self, auto&& member) { member("contracts", self.contracts); }

    std::vector<ContractSetting> contracts;
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::Data
