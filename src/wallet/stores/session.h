#pragma once

#include <optional>

#include "wallet/wax/payload.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts {

// The wallet account that is logged in on this device, kept in its preferences.
class Session {
public:
    static constexpr std::string_view kUserAccountKey = "userAccount";

    static std::optional<Wax::Payload::AuthenticationPayloadData>& UserAccount();
    static bool HasUserAccount() { return UserAccount().has_value(); }

    // Reads it afresh, unless nothing is stored. What cannot be read gives no account.
    static void Setup();
    static void Save();
    static void Delete();

    static std::string ReturnStoredAccountJson();  // empty when nothing is stored
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts
