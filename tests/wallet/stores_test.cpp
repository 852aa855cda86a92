/*
 * Checks the wallet's two stores, which keep their state as JSON in the device's preferences.
 * Setup loads that text, and the stores differ in how they treat damage: the settings fall back to
 * a default contract and write it back, while the session drops its account. Tests put text
 * straight into the preferences and then call Setup, as at a start of the app.
 */
#include "support/device_test.h"
#include "wallet/stores/application_settings.h"
#include "wallet/stores/session.h"

namespace Quorvane::Testing {
namespace {

using Samples::TallowgrinWallet::Scripts::Session;
using Samples::TallowgrinWallet::Scripts::Data::ContractSetting;
using testing::ElementsAre;
using WalletStores = DeviceTest;

TEST_F(WalletStores, SettingsThatAreMissingOrUnreadableGiveTheDefaults) {
    // The first pass stores nothing and so must come first, because Setup then writes the defaults
    // under the key.
    for (const char* stored : {"", "null", "{", R"({"contracts":7})"}) {
        if (*stored) device.preferences->SetString("tokenSettings", stored);
        ApplicationSettings::Setup();
        EXPECT_EQ(device.preferences->GetString("tokenSettings"), R"({
  "contracts": [
    {
      "id": "1f6ae6ba-c024-45bb-aaa0-228ae0e674b9",
      "contract": "eosio.token",
      "isDefault": true,
      "isValid": true
    }
  ]
})");
    }
}

TEST_F(WalletStores, SettingsAreReadAfreshAndListEachContractOnce) {
    device.preferences->SetString(
        "tokenSettings", R"({"Contracts":[{"contract":"b","isValid":false},{"contract":"a"},{"contract":"b"}]})");
    ApplicationSettings::Setup();
    // Emptied in memory only, so the contracts seen below must have been read again from the
    // preferences.
    ApplicationSettings::TokenSettings()->contracts.clear();
    ApplicationSettings::Setup();
    // "b" was stored with `isValid` false, so the stored flag does not decide what IsValid()
    // returns.
    EXPECT_TRUE(ApplicationSettings::TokenSettings()->contracts[0].IsValid());
    EXPECT_THAT(ApplicationSettings::TokenSettings()->DistinctContracts(), ElementsAre("b", "a"));

    ApplicationSettings::Delete();
    EXPECT_FALSE(ApplicationSettings::TokenSettings() || device.preferences->HasKey("tokenSettings"));
    EXPECT_NE(ContractSetting::CreateDefault().id, ContractSetting::CreateDefault().id);
    EXPECT_THAT(ContractSetting::CreateDefault().id,
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(WalletStores, TheSessionOutlivesARestartButNotDamageOrDeletion) {
    Session::UserAccount() = {.userAccount = "a.wam", .balance = {{"eosio.token", 12.3f, "WAX"}}};
    Session::Setup();
    ASSERT_TRUE(Session::HasUserAccount()) << "nothing stored leaves it alone";
    Session::Save();
    AddDevice(device.preferences).With([] {
        Session::Setup();
        EXPECT_EQ(Session::UserAccount().value().balance.at(0).balance, 12.3f);
    });

    for (const char* stored : {"null", "{", "[]"}) {
        // An account is put in place first, so its absence afterwards shows that Setup removed it.
        Session::UserAccount().emplace();
        device.preferences->SetString("userAccount", stored);
        Session::Setup();
        EXPECT_FALSE(Session::HasUserAccount()) << stored;
    }
    // Saving without an account stores "null", which the loop above shows is read back as no
    // account. Delete leaves nothing stored.
    Session::Save();
    EXPECT_EQ(Session::ReturnStoredAccountJson(), "null");
    Session::Delete();
    EXPECT_EQ(Session::ReturnStoredAccountJson(), "");
}

}  // namespace
}  // namespace Quorvane::Testing
