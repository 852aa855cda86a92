#include <gmock/gmock.h>

#include "engine/platform/curl_client.h"
#include "engine/platform/preference_file.h"
#include "profile/account/playfab_manager.h"
#include "profile/profile_services.h"
#include "profile/rewards/reward_handler.h"
#include "profile/save/save_manager.h"
#include "support/accounts.h"
#include "support/server_process.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Testing;

constexpr const char* kEmail = "kim@example.com";
const RewardDictionary kWin{{"XP", 40}, {"Credits", 340}, {"Trophy", 50}, {"sword", 1}};

// The game's own client against the real server, which is killed at the end of a match and comes back later.
class AccountWire : public testing::Test, public Harness {
protected:
    using Harness::Run;

    AccountWire() { frameSeconds = 0.001f; }

    // A phone whose preferences are the file in `folder`, as the game keeps them.
    Device& Launch() { return Connected(AddDevice(std::make_shared<PreferenceFile>(folder / "preferences.json"))); }

    Device& Connected(Device& device) {
        device.With([&] {
            device.app.services.Provide<HttpClient>(std::make_shared<CurlClient>());
            Service<BackendSettings>().url = server.Url();
            Instantiate({"Profile", BuildProfileServices});
        });
        return device;
    }

    // Until nothing has been under way for some frames, since an answer may lead to the next call a frame later.
    void Settle(Device& device) {
        int quiet = 0;
        EXPECT_TRUE(PollUntil([&] {
            Step();
            quiet = device.With([] { return Service<HttpClient>().IsBusy(); }) ? 0 : quiet + 1;
            return quiet == 20;
        }));
    }

    void Do(Device& device, const std::function<void(PlayfabManager&)>& action) {
        device.With([&] { action(*PlayfabManager::Instance()); });
        Settle(device);
    }

    void LogIn(Device& device) {
        Do(device, [](PlayfabManager& account) { account.Login(kEmail, Accounts::kPassword); });
        Run(0.1f);
        Settle(device);
    }

    // A new account's match, which ends just after the service went down.
    Device& WinDuringAnOutage() {
        Device& phone = Launch();
        Do(phone, [](PlayfabManager& account) { account.Register(kEmail, Accounts::kPassword); });
        LogIn(phone);
        server.Kill();
        phone.With([] {
            RewardHandler::Instance()->GiveReward(kWin);
            PlayfabManager::Instance()->UpdatePlayerStatistic(LiveProfile().Trophy);
        });
        return phone;
    }

    // What a phone that never played sees of the account, once the first has gone quiet for the login guard.
    std::shared_ptr<PlayerData> HeldByTheAccount() {
        Device& fresh = Connected(AddDevice());
        LogIn(fresh);
        EXPECT_TRUE(fresh.With([] { return PlayfabManager::Instance()->loggedIn; }));
        return fresh.With([] { return SaveManager::GetCopyOfPlayerData(LiveProfile()); });
    }

    const TempFolder folder;
    ServerProcess server;
};

// Fault (a): the service is down when the match ends, and the game is closed before it is back.
TEST_F(AccountWire, ARewardOfAMatchThatEndedInAnOutageOutlivesARestart) {
    Device& phone = WinDuringAnOutage();
    Run(10);
    EXPECT_TRUE(phone.With([] { return PlayfabManager::Instance()->IsBehind(); }));
    phone.With([&] {
        phone.app.onQuit.Emit();
        EXPECT_TRUE(Service<Preferences>().Save());
    });
    RemoveDevice(phone);

    server.Restart();
    Run(8.1f);
    Device& again = Launch();
    LogIn(again);
    again.With([] {
        EXPECT_EQ(LiveProfile().Credits, 340);
        EXPECT_EQ(LiveProfile().Trophy, 50);
        EXPECT_FALSE(PlayfabManager::Instance()->HasUnsentProgress());
    });
    RemoveDevice(again);
    Run(8.1f);
    const std::shared_ptr<PlayerData> held = HeldByTheAccount();
    EXPECT_EQ(held->Credits, 340);
    EXPECT_EQ(held->Trophy, 50);
    EXPECT_TRUE(held->IsItemUnlocked("sword"));
}

// Fault (b): the service is back within 8 s, while the game runs; the menu then reads the statistic again.
TEST_F(AccountWire, AServiceBackWithinSecondsGetsTheSaveAndTheTrophies) {
    Device& phone = WinDuringAnOutage();
    Run(3);
    server.Restart();
    Run(PlayfabManager::kLastRetrySeconds);
    Settle(phone);
    Do(phone, [](PlayfabManager& account) { account.InitialiseGame(); });
    phone.With([] {
        EXPECT_EQ(LiveProfile().Trophy, 50);
        EXPECT_FALSE(PlayfabManager::Instance()->IsBehind());
        EXPECT_FALSE(PlayfabManager::Instance()->HasUnsentProgress());
    });
    RemoveDevice(phone);
    Run(8.1f);
    const std::shared_ptr<PlayerData> held = HeldByTheAccount();
    EXPECT_EQ(held->Credits, 340);
    EXPECT_EQ(held->Trophy, 50);
}

}  // namespace
}  // namespace Quorvane::Vantrel
