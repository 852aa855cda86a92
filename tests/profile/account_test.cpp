#include <nlohmann/json.hpp>

#include "base/text.h"
#include "profile/account/playfab_manager.h"
#include "profile/objectives/objective_manager.h"
#include "profile/profile_hooks.h"
#include "profile/rewards/reward_handler.h"
#include "support/profile_test.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Testing;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

class AccountTest : public DeviceTest {
protected:
    AccountTest() {
        accounts.Launch(device);
        Serve(device);
        hooks.onLoginMessage.Connect([this](const LoginMessage& message) { messages.push_back(message.text); });
        hooks.onRefreshLobbyHud.Connect([] { Account().UpdatePlayerStatistic(LiveProfile().Trophy); });
    }

    // Answers as the account service does, unless the request holds `failing` or the service is `down`.
    void Serve(Device& served) {
        served.http->server = [this](const HttpRequest& request) {
            sent.push_back(request.url + request.body);
            const bool cut = down || (!failing.empty() && Contains(sent.back(), failing));
            return cut ? HttpResponse::NoAnswer("Cannot reach the server") : accounts.Answer(request);
        };
    }

    // The same phone started again: its preferences are kept, and it has not logged in yet.
    Device& Restart(Device& phone) {
        phone.With([&] { phone.app.onQuit.Emit(); });
        const std::shared_ptr<Preferences> preferences = phone.preferences;
        RemoveDevice(phone);
        Device& again = AddDevice(preferences);
        accounts.Launch(again);
        Serve(again);
        return again;
    }

    // What the account holds, as a phone that never played on it sees it after logging in.
    struct Held {
        int xp = 0, credits = 0, trophies = 0;
        bool hasSword = false;

        bool operator==(const Held&) const = default;
        friend void PrintTo(const Held& held, std::ostream* out) {
            *out << fmt::format("{} XP, {} credits, {} trophies{}", held.xp, held.credits, held.trophies,
                                held.hasSword ? ", the sword" : "");
        }
    };
    Held HeldByTheAccount(const std::string& name) {
        Device& fresh = AddDevice();
        accounts.Launch(fresh);
        Serve(fresh);
        EXPECT_TRUE(accounts.LogIn(fresh, name));
        const Held held = fresh.With([] {
            const PlayerData& profile = LiveProfile();
            return Held{profile.XP, static_cast<int>(profile.Credits), profile.Trophy, profile.IsItemUnlocked(kSword)};
        });
        fresh.With([] { Account().Logout(false); });
        RemoveDevice(fresh);
        return held;
    }

    // Writes the account's save as another device would have, without any client rule.
    void WriteCloudSaveElsewhere(const std::string& name, int xp) {
        const auto call = [this](const std::string& path, const std::string& body, const std::string& ticket = "") {
            HttpRequest request{
                "POST", "http://server.test/Client/" + path, {{"Content-Type", "application/json"}}, body};
            if (!ticket.empty()) request.headers.emplace_back("X-Authorization", ticket);
            return nlohmann::json::parse(accounts.Answer(request).body);
        };
        const auto login =
            call("LoginWithEmailAddress", fmt::format(R"({{"TitleId":"LOCAL","Email":"{}","Password":"{}"}})",
                                                      Accounts::EmailOf(name), Accounts::kPassword));
        const std::string ticket = login["data"]["SessionTicket"];
        Utilities::SaveData::SaveData save;
        save.autoSaveSlots.resize(1);
        save.autoSaveSlots[0].playerData->XP = xp;
        nlohmann::json body;
        body["Data"]["save"] = save.ToJson();
        ASSERT_FALSE(call("UpdateUserData", body.dump(), ticket).contains("error"));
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

    static constexpr const char* kSword = "sword";
    static constexpr const char* kStatistic = "UpdatePlayerStatistics";

    Accounts accounts{*this, true};
    ProfileHooks& hooks = Service<ProfileHooks>();
    std::string failing;  // requests that hold this get no answer
    bool down = false;    // nor do any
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

// A device that was paused for longer than the login guard wakes while another logs in to its account. Whichever of
// the other's steps its first heartbeat falls among, exactly one of the two is logged in after it, and the other was
// either refused at its login or has been told that it lost the account.
TEST_F(AccountTest, TwoDevicesNeverBothStayLoggedIn) {
    std::map<const Device*, std::vector<std::string>> reasons;
    const auto launch = [&](Device& phone) {
        accounts.Launch(phone);
        phone.With([&] {
            Service<ProfileHooks>().onLoginMessage.Connect(
                [&](const LoginMessage& shown) { reasons[&phone].push_back(shown.text); });
        });
    };
    const auto isIn = [](Device& phone) { return phone.With([] { return Account().loggedIn; }); };
    for (int frames = 0; frames <= 20; ++frames) {
        reasons.clear();
        const std::string name = fmt::format("Player{}", frames);
        accounts.Create(name);
        Device& paused = AddDevice();
        launch(paused);
        accounts.LogIn(paused, name);
        Pause(paused, PlayfabManager::kLoginGuardSeconds + 1 + static_cast<float>(frames) * frameSeconds);
        Run(PlayfabManager::kLoginGuardSeconds + 1);

        Device& other = AddDevice();
        launch(other);
        other.With([&] { Account().Login(Accounts::EmailOf(name), Accounts::kPassword); });
        Run(2 * PlayfabManager::kHeartbeatSeconds);
        Device& in = isIn(paused) ? paused : other;
        Device& out = &in == &paused ? other : paused;
        EXPECT_FALSE(isIn(out)) << frames;
        EXPECT_THAT(reasons[&in], IsEmpty()) << frames;
        out.With([&] { reasons[&out].push_back(Account().logoutReason); });
        EXPECT_THAT(reasons[&out], AnyOf(ElementsAre("THIS ACCOUNT IS ALREADY LOGGED IN", ""),
                                         ElementsAre("This account was logged in on another device")))
            << frames;
        RemoveDevice(paused);
        RemoveDevice(other);
    }
}

// A device stands still just as its heartbeat's stamp is on its way, so the stamp lands only when it wakes, over the
// claim of the device that logged in meanwhile. The one that logged in keeps the account, and the one that stood still
// is told that it lost it.
TEST_F(AccountTest, AStampThatLandsLateTakesNoAccountBack) {
    accounts.Create("Ada");
    Device& stalled = AddDevice();
    accounts.Launch(stalled);
    bool readBack = false;
    stalled.http->server = [&](const HttpRequest& request) {
        readBack = readBack || Contains(request.body, R"("Keys":["LastPingTime"])");
        return accounts.Answer(request);
    };
    ASSERT_TRUE(accounts.LogIn(stalled, "Ada"));
    readBack = false;
    ASSERT_TRUE(RunUntil([&] { return readBack; }, 2 * PlayfabManager::kHeartbeatSeconds));
    Pause(stalled, 2 * PlayfabManager::kLoginGuardSeconds);  // the stamp that the read-back let go waits in it

    Run(PlayfabManager::kLoginGuardSeconds + 1);
    Device& other = AddDevice();
    accounts.Launch(other);
    ASSERT_TRUE(accounts.LogIn(other, "Ada"));
    Run(4 * PlayfabManager::kHeartbeatSeconds);
    EXPECT_TRUE(other.With([] { return Account().loggedIn; }));
    EXPECT_FALSE(stalled.With([] { return Account().loggedIn; }));
    EXPECT_EQ(stalled.With([] { return Account().logoutReason; }), "This account was logged in on another device");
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
    accounts.Settle();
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
// player is told once that the account is not keeping up. The copy that comes at last is the one that this device
// played on, so what it earned meanwhile is kept, and sent.
TEST_F(AccountTest, ADownloadThatFailedIsTriedAgainUntilItComes) {
    int told = 0, replaced = 0;
    hooks.onProgressNotSaved.Connect([&] { ++told; });
    hooks.onUnsentProgressReplaced.Connect([&] { ++replaced; });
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
    EXPECT_TRUE(Account().IsBehind());

    failing.clear();
    Run(PlayfabManager::kLastRetrySeconds);
    EXPECT_EQ(CountSent(kDownload), 5);
    EXPECT_EQ(LiveProfile().XP, 4);
    EXPECT_GT(CountSent(kUpload), 0);
    EXPECT_FALSE(Account().IsBehind());
    EXPECT_FALSE(Account().HasUnsentProgress());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(replaced, 0);
    LogOutAndWait();
    EXPECT_EQ(HeldByTheAccount("Ada").xp, 4);
}

// Had another device written the account's save meanwhile, that copy wins, and the player reads why.
TEST_F(AccountTest, ALateDownloadThatMovedOnElsewhereReplacesUnsentProgressAndSaysSo) {
    int replaced = 0;
    hooks.onUnsentProgressReplaced.Connect([&] { ++replaced; });
    accounts.Create("Ada");
    accounts.LogIn(device, "Ada");
    Earn({{"XP", 3}});
    LogOutAndWait();

    failing = kDownload;
    ASSERT_TRUE(accounts.LogIn(device, "Ada"));
    Run(3);
    Earn({{"XP", 1}});
    WriteCloudSaveElsewhere("Ada", 50);
    failing.clear();
    Run(5);
    EXPECT_EQ(LiveProfile().XP, 50);
    EXPECT_EQ(replaced, 1);
    EXPECT_FALSE(Account().HasUnsentProgress());

    // Nothing is unsent any more, so the next copy that moved on replaces nothing worth a word.
    WriteCloudSaveElsewhere("Ada", 60);
    Account().DownloadJsonFileFromPlayfab();
    accounts.Settle();
    EXPECT_EQ(LiveProfile().XP, 60);
    EXPECT_EQ(replaced, 1);
}

// The service is down when a match ends: the reward is tried again, ever more slowly but at least once a minute,
// and a sign says that it has not reached the account until it has.
TEST_F(AccountTest, ARewardEarnedWhileTheServiceIsDownReachesItOnceItIsBack) {
    std::vector<bool> signs;
    hooks.onAccountBehind.Connect([&](bool behind) { signs.push_back(behind); });
    accounts.Create("Ada");
    accounts.LogIn(device, "Ada");
    Run(1);
    down = true;
    Earn({{"XP", 30}, {"Credits", 340}, {"Trophy", 50}, {kSword, 1}});
    EXPECT_TRUE(Account().IsBehind());
    EXPECT_TRUE(Account().IsRetrying());
    Run(300);
    // Each try first reads back whose the account is, and goes no further while that fails.
    const auto tries = std::ranges::count_if(
        device.log, [](const LogEntry& entry) { return Contains(entry.message, "Progress is held"); });
    EXPECT_GE(tries, 8);   // 2, 4, 8, 16, 32, 60, 60, 60... seconds apart
    EXPECT_LE(tries, 12);  // not one a frame
    EXPECT_TRUE(Account().HasUnsentProgress());

    down = false;
    Run(PlayfabManager::kLastRetrySeconds + 1);
    EXPECT_FALSE(Account().IsBehind());
    EXPECT_FALSE(Account().IsRetrying());
    EXPECT_FALSE(Account().HasUnsentProgress());
    EXPECT_THAT(signs, ElementsAre(true, false));

    LogOutAndWait();
    EXPECT_EQ(HeldByTheAccount("Ada"), (Held{30, 340, 50, true}));
}

// The game is closed while the service is down, and opened again once it is back: the account's copy is still the
// one that the phone last had, so the phone's save is ahead of it, and goes up.
TEST_F(AccountTest, AnUnsentRewardOutlivesARestart) {
    accounts.Create("Ada");
    accounts.LogIn(device, "Ada");
    Earn({{"XP", 3}});
    down = true;
    Earn({{"XP", 30}, {"Credits", 340}, {"Trophy", 50}, {kSword, 1}});
    Run(5);

    Device& again = Restart(device);
    down = false;
    Run(9);
    EXPECT_TRUE(again.With([] { return Account().HasUnsentProgress(); }));
    ASSERT_TRUE(accounts.LogIn(again, "Ada"));
    accounts.Settle();
    again.With([&] {
        EXPECT_EQ(LiveProfile().XP, 33);
        EXPECT_EQ(LiveProfile().Trophy, 50);
        EXPECT_FALSE(Account().HasUnsentProgress());
        Account().Logout(false);
    });
    Run(9);
    EXPECT_EQ(HeldByTheAccount("Ada"), (Held{33, 340, 50, true}));
}

// The save lands but the statistic does not; returning to the menu reads the old count, which must not win.
TEST_F(AccountTest, TheTrophyStatisticIsTriedAgainAndItsOldCountNeverWins) {
    accounts.Create("Ada");
    accounts.LogIn(device, "Ada");
    Earn({{"Trophy", 50}});
    failing = kStatistic;
    Earn({{"XP", 10}, {"Trophy", 25}});
    EXPECT_TRUE(Account().IsBehind());
    Account().InitialiseGame();  // the lobby again, as after a match
    accounts.Settle();
    EXPECT_EQ(LiveProfile().Trophy, 75);
    const auto tries = CountSent(kStatistic);

    failing.clear();
    Run(8);
    EXPECT_GT(CountSent(kStatistic), tries);
    EXPECT_FALSE(Account().IsBehind());
    LogOutAndWait();
    EXPECT_EQ(HeldByTheAccount("Ada").trophies, 75);
}

// The developer panel's download, pressed while the login's download is tried again, adds no second loop, and the
// logout ends the one there is.
TEST_F(AccountTest, OneRetryAtATimeAndALogoutEndsIt) {
    int told = 0;
    hooks.onProgressNotSaved.Connect([&] { ++told; });
    accounts.Create("Ada");
    failing = kDownload;
    ASSERT_TRUE(accounts.LogIn(device, "Ada"));
    for (int press = 0; press < 3; ++press) {
        Run(1);
        Account().DownloadJsonFileFromPlayfab();
    }
    Run(60);
    // One loop: 0, 2, 6, 14, 30 and 62 seconds after the login, with the three presses besides.
    EXPECT_EQ(CountSent(kDownload), 9);

    Account().Logout(false);
    EXPECT_FALSE(Account().IsRetrying());
    const auto tries = CountSent(kDownload);
    Run(300);
    EXPECT_EQ(CountSent(kDownload), tries);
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

// A new account has no save to win over what was earned on it while the service could not be read.
TEST_F(AccountTest, ANewAccountKeepsWhatWasEarnedWhileItsFirstDownloadFailed) {
    failing = kDownload;
    accounts.Create("Ada");
    ASSERT_TRUE(accounts.LogIn(device, "Ada"));
    Earn({{"XP", 7}, {"Trophy", 25}});
    failing.clear();
    Run(PlayfabManager::kLastRetrySeconds);
    EXPECT_EQ(LiveProfile().XP, 7);
    EXPECT_EQ(LiveProfile().Trophy, 25);
    EXPECT_FALSE(Account().HasUnsentProgress());
    LogOutAndWait();
    const Held held = HeldByTheAccount("Ada");
    EXPECT_EQ(held.xp, 7);
    EXPECT_EQ(held.trophies, 25);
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
