#include "base/text.h"
#include "profile/account/playfab_manager.h"
#include "profile/objectives/objective_manager.h"
#include "profile/profile_hooks.h"
#include "profile/rewards/reward_handler.h"
#include "support/profile_test.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Testing;
using testing::ElementsAre;

class AccountTest : public DeviceTest {
protected:
    AccountTest() {
        accounts.Launch(device);
        device.http->server = [this](const HttpRequest& request) {
            sent.push_back(request.url + request.body);
            return !failing.empty() && Contains(sent.back(), failing) ? HttpResponse::NoAnswer("cut")
                                                                      : accounts.Answer(request);
        };
        hooks.onLoginMessage.Connect([this](const LoginMessage& message) { messages.push_back(message.text); });
        hooks.onRefreshLobbyHud.Connect([] { Account().UpdatePlayerStatistic(LiveProfile().Trophy); });
    }

    static PlayfabManager& Account() { return *PlayfabManager::Instance(); }
    auto CountSent(std::string_view part) const {
        return std::ranges::count_if(sent, [&](const std::string& request) { return Contains(request, part); });
    }

    void Earn(const RewardDictionary& reward) {
        RewardHandler::Instance()->GiveReward(reward);
        Account().UpdatePlayerStatistic(LiveProfile().Trophy);
        accounts.Settle();
    }

    void LogOutAndWait() {
        Account().Logout(false);
        Run(9);
        sent.clear();
    }

    static constexpr const char* kUpload = R"({"Data":{"save")";
    static constexpr const char* kDownload = R"({"Keys":["save"]})";

    Accounts accounts{*this, true};
    ProfileHooks& hooks = Service<ProfileHooks>();
    std::string failing;  // requests that hold this get no answer
    std::vector<std::string> sent;
    std::vector<std::string> messages;
};

TEST_F(AccountTest, RegistersVerifiesAndLogsInWithoutLoggingASecret) {
    Account().Register("", Accounts::kPassword);
    Account().Register(Accounts::EmailOf("Ada"), Accounts::kPassword);
    accounts.Settle();
    EXPECT_FALSE(accounts.LogIn(device, "Ada"));
    SaveManager::instance()->AutoSave();
    EXPECT_FALSE(accounts.LogIn(device, "Nobody"));
    EXPECT_THAT(messages, ElementsAre("REGISTRATION FAILED. PLEASE TRY AGAIN.", "VERIFICATION EMAIL SENT",
                                      "PLEASE VERIFY YOUR EMAIL", "User not found"));
    EXPECT_EQ(CountSent(kUpload), 0);

    accounts.Answer({.url = accounts.LinkInLastMail()});
    EXPECT_TRUE(accounts.LogIn(device, "Ada"));
    EXPECT_FALSE(device.Logged(Accounts::kPassword));

    std::string name;
    Account().SetUserName("Countess");
    accounts.Settle();
    Account().ReturnUserName(Account(), [&](const std::string& found) { name = found; });
    Run(3.1f);
    EXPECT_EQ(name, "Countess");
}

TEST_F(AccountTest, TheContactEmailIsTriedThreeTimes) {
    failing = "AddOrUpdateContactEmail";
    Account().Register(Accounts::EmailOf("Ada"), Accounts::kPassword);
    Run(10);
    EXPECT_EQ(CountSent(failing), 3);
    EXPECT_THAT(messages, ElementsAre("Cannot reach the server"));
    EXPECT_FALSE(Account().loggedIn);
}

TEST_F(AccountTest, OneHeartbeatKeepsOtherDevicesOutUntilItStops) {
    accounts.Create("Ada");
    accounts.LogIn(device, "Ada");
    Account().InitialiseGame();
    Device& second = AddDevice();
    accounts.Launch(second);
    Run(21);
    EXPECT_EQ(CountSent(R"({"Data":{"LastPingTime")"), 5);

    Account().Logout(false);
    Run(6);
    EXPECT_FALSE(accounts.LogIn(second, "Ada"));
    Run(1);
    EXPECT_TRUE(accounts.LogIn(second, "Ada"));
    EXPECT_FALSE(accounts.LogIn(device, "Ada"));
    EXPECT_THAT(messages, ElementsAre("THIS ACCOUNT IS ALREADY LOGGED IN"));
}

TEST_F(AccountTest, NothingOfOneAccountReachesTheNext) {
    for (const auto& [name, amount] : {std::pair{"Bob", 7}, {"Ada", 40}}) {
        accounts.Create(name);
        accounts.LogIn(device, name);
        Earn({{"XP", amount}, {"Trophy", amount}});
        LogOutAndWait();
    }
    hooks.onShowMenu.Connect([] {
        SaveManager::instance()->AutoSave();
        Account().UpdatePlayerStatistic(LiveProfile().Trophy);
    });
    accounts.LogIn(device, "Bob");
    EXPECT_EQ(LiveProfile().XP, 7);
    EXPECT_EQ(CountSent(R"("XP\":40)") + CountSent(R"("Value":40)"), 0);

    std::vector<std::string> rows;
    hooks.onLeaderboardRow.Connect([&](int position, const std::string& name, int trophies) {
        rows.push_back(fmt::format("{} {} {}", position, name, trophies));
    });
    Account().GetLeaderboard();
    Account().ShowLeaderboardAroundPlayer();
    accounts.Settle();
    EXPECT_THAT(rows, ElementsAre("0 Ada 40", "1 Bob 7"));
}

TEST_F(AccountTest, ACloudSaveThatWasNotReadIsNeverOverwritten) {
    accounts.Create("Ada");
    accounts.LogIn(device, "Ada");
    Account().UploadJsonFileToPlayfab("not a save", "save");
    for (const char* cut : {kDownload, ""}) {
        LogOutAndWait();
        failing = cut;
        ASSERT_TRUE(accounts.LogIn(device, "Ada"));
        Earn({{"XP", 1}});
        EXPECT_EQ(CountSent(kUpload), 0);
    }
    EXPECT_EQ(device.preferences->GetString(SaveManager::kUnreadableCloudKey), "not a save");
    EXPECT_EQ(LiveProfile().XP, 2);
}

// Until this login's save has come nothing is uploaded, so a cut download is tried again, ever more slowly, and the
// player is told once that the account is not keeping up.
TEST_F(AccountTest, ADownloadThatFailedIsTriedAgainUntilItComes) {
    int told = 0;
    hooks.onProgressNotSaved.Connect([&] { ++told; });
    accounts.Create("Ada");
    accounts.LogIn(device, "Ada");
    Earn({{"XP", 3}});
    LogOutAndWait();
    EXPECT_EQ(told, 0);

    failing = kDownload;
    ASSERT_TRUE(accounts.LogIn(device, "Ada"));
    for (const auto& [seconds, tries] : {std::pair{1.f, 1}, {2.f, 2}, {4.f, 3}, {8.f, 4}}) {
        Run(seconds);
        EXPECT_EQ(CountSent(kDownload), tries) << seconds;
    }
    Earn({{"XP", 1}});
    EXPECT_EQ(CountSent(kUpload), 0);

    failing.clear();
    Run(PlayfabManager::kLastDownloadRetrySeconds);
    EXPECT_EQ(CountSent(kDownload), 5);
    EXPECT_EQ(LiveProfile().XP, 3);
    Earn({{"XP", 1}});
    EXPECT_GT(CountSent(kUpload), 0);
    EXPECT_EQ(told, 1);
}

TEST_F(AccountTest, ADownloadThatOutlivesItsLoginIsDropped) {
    accounts.Create("Ada");
    LiveProfile().XP = 5;
    Account().Login(Accounts::EmailOf("Ada"), Accounts::kPassword);
    RunUntil([] { return Account().loggedIn; });
    LogOutAndWait();
    EXPECT_EQ(LiveProfile().XP, 5);
}

TEST_F(AccountTest, ANewAccountGivesUpWhenUploadsFail) {
    failing = kUpload;
    accounts.Create("Ada");
    accounts.LogIn(device, "Ada");
    Run(10);
    EXPECT_EQ(CountSent(kDownload), 3);
    EXPECT_TRUE(Objective::CheckIfCompleted("LoginGame"));
}

TEST_F(AccountTest, TheNextDaysLoginResetsTheDownloadedDailies) {
    accounts.Create("Ada");
    accounts.LogIn(device, "Ada");
    ObjectiveManager& objectives = *ObjectiveManager::Instance();
    objectives.AddProgress("500Damage", 90);
    objectives.ObjectiveClaimed(objectives.GetObjectiveByID("LoginGame"));
    LogOutAndWait();

    Time().now = Time().now.PlusSeconds(25 * 3600);
    accounts.LogIn(device, "Ada");
    EXPECT_EQ(objectives.GetProgress("500Damage"), 0);
    EXPECT_TRUE(Objective::CheckIfCompleted("LoginGame"));
    EXPECT_FALSE(Objective::CheckIfClaimed("LoginGame"));
}

TEST_F(AccountTest, AWalletIsLinkedUnlessItIsAnothersOrUnknown) {
    accounts.Create("Ada");
    accounts.LogIn(device, "Ada");
    Account().GetMasterPlayerAccountID();
    accounts.Settle();
    Account().SaveCloudWalletMapping(Account().masterPlayerAccountID, "ada.wam");

    const struct {
        std::string wallet, cut, linked;
        int mappings;
    } cases[] = {{"new.wam", "GetTitleData", "", 0},
                 {"new.wam", "", "new.wam", 1},
                 {"new.wam", "", "new.wam", 0},
                 {"ada.wam", "", "", 0}};
    for (const auto& each : cases) {
        LogOutAndWait();
        failing = each.cut;
        Account().LoginWithCustomID(each.wallet);
        Run(4);
        SaveManager::instance()->LoadFromSlot(0, true);
        EXPECT_TRUE(Account().loggedIn);
        EXPECT_EQ(LiveProfile().ReturnCloudWalletID(), each.linked);
        EXPECT_EQ(CountSent("saveCloudWalletMapping"), each.mappings);
    }
}

}  // namespace
}  // namespace Quorvane::Vantrel
