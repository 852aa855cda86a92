#include <gmock/gmock.h>
#include <sqlite3.h>

#include <random>

#include "base/text.h"
#include "catalog/items/item.h"
#include "engine/platform/curl_client.h"
#include "profile/account/playfab_manager.h"
#include "profile/profile_services.h"
#include "profile/save/save_manager.h"
#include "support/accounts.h"
#include "support/server_process.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::Ge;
using testing::Le;
using Utilities::SaveData::SaveData;

constexpr const char* kEmail = "kim@example.com";
constexpr const char* kPrize = "grenade";
// The trophies come from the leaderboard at each login, so a won match is counted by a shield that it gives.
constexpr const char* kWinPrize = ItemIds::kShield;
constexpr int kWinCredits = 30;
constexpr int kPrice = 20;

// Every other step is a won match, every other a purchase. Credits tie the two counts together.
void Play(PlayerData& profile, int step) {
    if (step % 2 == 0) {
        profile.AddCredits(kWinCredits);
        profile.unlockedItemIDs.emplace_back(kWinPrize);
    } else {
        profile.Credits -= kPrice;
        profile.unlockedItemIDs.emplace_back(kPrize);
    }
}

// The steps that a profile holds; fails when its parts come from different moments.
int StepsOf(const PlayerData& profile) {
    const int wins = profile.GetItemCount(kWinPrize);
    const int purchases = profile.GetItemCount(kPrize);
    EXPECT_EQ(profile.Credits, static_cast<float>(wins * kWinCredits - purchases * kPrice));
    EXPECT_THAT(wins - purchases, AllOf(Ge(0), Le(1)));
    return wins + purchases;
}

// What the server has committed of the save, read from its database beside it.
std::string StoredSave(const ServerProcess& server) {
    sqlite3* database = nullptr;
    const std::string path = server.data / "vantrel.db";
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(database, 10'000);  // the server may be checkpointing
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM user_data WHERE key = 'save'", -1, &query, nullptr);
    std::string value;
    if (const int step = sqlite3_step(query); step == SQLITE_ROW) {
        value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    } else {
        ADD_FAILURE() << "the save cannot be read: " << sqlite3_errstr(step);
    }
    sqlite3_finalize(query);
    sqlite3_close(database);
    return value;
}

int StepsOfSave(const std::string& value) {
    const std::optional<SaveData> save = SaveData::FromJson(value);
    EXPECT_TRUE(save && !save->autoSaveSlots.empty()) << "the stored save does not load: " << value;
    return save && !save->autoSaveSlots.empty() ? StepsOf(*save->autoSaveSlots.front().playerData) : -1;
}

class ServerKill : public testing::Test, public Harness {
protected:
    using Harness::Run;

    ServerKill() { frameSeconds = 0.001f; }

    Device& Launch() {
        Device& device = AddDevice();
        device.With([&] {
            device.app.services.Provide<HttpClient>(std::make_shared<CurlClient>());
            Service<BackendSettings>().url = server.Url();
            Instantiate({"Profile", BuildProfileServices});
        });
        return device;
    }

    static bool IsBusy(Device& device) {
        return device.With([] { return Service<HttpClient>().IsBusy(); });
    }

    // Until nothing has been under way for some frames, since an answer may lead to the next call a frame later.
    void Settle(Device& device) {
        constexpr int kQuietFrames = 20;
        int quiet = 0;
        EXPECT_TRUE(PollUntil([&] {
            Step();
            quiet = IsBusy(device) ? 0 : quiet + 1;
            return quiet == kQuietFrames;
        }));
    }

    void LogIn(Device& device) {
        device.With([] { PlayfabManager::Instance()->Login(kEmail, Accounts::kPassword); });
        Settle(device);
        // The save that the login fetched is put to use in the frames after it.
        Run(0.1f);
        Settle(device);
    }

    // What the device has logged since it had logged `seen` entries.
    static std::string LoggedSince(const Device& device, std::size_t seen) {
        std::string text;
        for (std::size_t i = seen; i < device.log.size(); ++i) text += device.log[i].message + "\n";
        return text;
    }

    int StoredSteps(Device& reader) {
        const std::string value = StoredSave(server);
        return reader.With([&] { return StepsOfSave(value); });
    }

    ServerProcess server;
};

// The server dies at random moments while saves are uploaded: what it keeps always loads, is one whole state that
// the game had, and is never older than the last save that it acknowledged.
TEST_F(ServerKill, TheCloudSaveOutlivesKillsAroundSavesAndPurchases) {
    Device& device = Launch();
    device.With([] { PlayfabManager::Instance()->Register(kEmail, Accounts::kPassword); });
    Settle(device);
    LogIn(device);
    ASSERT_EQ(StoredSteps(device), 0);

    std::mt19937 random(11);
    int made = 0;
    int acknowledged = 0;
    for (int round = 0; round < 12; ++round) {
        const std::size_t seen = device.log.size();
        for (int count = 1 + static_cast<int>(random() % 4); count > 0; --count) {
            device.With([&] {
                Play(LiveProfile(), made);
                SaveManager::instance()->AutoSave();
            });
            ++made;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(random() % 30);
        while (std::chrono::steady_clock::now() < until) Step();
        // A save that a slow machine still sends, or that did not get through, is not yet acknowledged.
        if (!IsBusy(device) && !Contains(LoggedSince(device, seen), "Error uploading JSON")) acknowledged = made;

        server.KillAndRestart();
        Settle(device);
        EXPECT_THAT(StoredSteps(device), AllOf(Ge(acknowledged), Le(made))) << "round " << round << ", after the log:\n"
                                                                            << LoggedSince(device, seen);
    }

    // One more save after the last restart lands whole, and the game loads it on a second phone.
    device.With([] { SaveManager::instance()->AutoSave(); });
    Settle(device);
    EXPECT_EQ(StoredSteps(device), made);
    RemoveDevice(device);
    Run(8.1f);
    Device& second = Launch();
    LogIn(second);
    EXPECT_EQ(second.With([] { return StepsOf(LiveProfile()); }), made);
}

}  // namespace
}  // namespace Quorvane::Vantrel
