#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <random>

#include "engine/platform/preference_file.h"
#include "profile/profile_services.h"
#include "profile/save/save_manager.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Testing;
using Utilities::SaveData::SaveData;

constexpr const char* kPrize = "grenade";
constexpr int kPrizeCredits = 10;

// A won match: credits and a copy of the prize always come together, so a save that mixes two states shows it.
void Win(PlayerData& profile) {
    profile.AddCredits(kPrizeCredits);
    profile.unlockedItemIDs.emplace_back(kPrize);
}

// How many wins the profile holds; fails when its credits and prizes disagree.
int WinsOf(const PlayerData& profile) {
    const int wins = profile.GetItemCount(kPrize);
    EXPECT_EQ(profile.Credits, static_cast<float>(wins * kPrizeCredits));
    return wins;
}

void LaunchProfile(Device& device) {
    device.With([] { Instantiate({"Profile", BuildProfileServices}); });
}

// Plays and saves until it is killed. After each save that is on disk it reports the wins that save holds.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& file, int report) {
    Harness harness;
    const auto preferences = std::make_shared<PreferenceFile>(file);
    Device& device = harness.AddDevice(preferences);
    LaunchProfile(device);
    for (;;) {
        const int wins = device.With([] {
            Win(LiveProfile());
            SaveManager::instance()->AutoSave();
            SaveManager::instance()->SaveAll();
            return LiveProfile().GetItemCount(kPrize);
        });
        if (!preferences->Save() || write(report, &wins, sizeof wins) != sizeof wins) _exit(1);
    }
}

// The wins of the last save that the writer reported, or -1 when it reported none.
int LastReported(int report) {
    int wins = -1;
    for (int read = 0; ::read(report, &read, sizeof read) == sizeof read;) wins = read;
    return wins;
}

class ProfileKill : public testing::Test {
protected:
    // Starts a writer on the file, kills it after `delay`, and gives what it had reported.
    int WriteAndKill(std::chrono::microseconds delay) {
        int report[2];
        EXPECT_EQ(pipe(report), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            close(report[0]);
            PlayUntilKilled(file, report[1]);
        }
        close(report[1]);
        std::this_thread::sleep_for(delay);
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the writer gave up by itself";
        const int reported = LastReported(report[0]);
        close(report[0]);
        return reported;
    }

    const TempFolder folder;
    const std::filesystem::path file = folder / "preferences.json";
};

// The file only ever holds a whole save that was written, and never one older than the last that was reported.
TEST_F(ProfileKill, AKilledGameLoadsTheLastSaveItWroteOrTheOneInHand) {
    std::mt19937 random(7);
    int known = 0;
    for (int round = 0; round < 24; ++round) {
        const int reported = WriteAndKill(std::chrono::microseconds(random() % 400'000));

        Harness harness;
        Device& device = harness.AddDevice(std::make_shared<PreferenceFile>(file));
        LaunchProfile(device);
        const int wins = device.With([] { return WinsOf(LiveProfile()); });
        const int floor = std::max(known, reported);
        EXPECT_THAT(wins, testing::AllOf(testing::Ge(floor), testing::Le(floor + 1)))
            << "round " << round << ", reported " << reported;
        EXPECT_TRUE(
            device.With([] { return SaveData::FromJson(Service<Preferences>().GetString("save")).has_value(); }));
        EXPECT_FALSE(device.Logged("could not be read")) << "round " << round;
        EXPECT_FALSE(exists(folder / "preferences.json.unreadable-1")) << "round " << round;
        known = wins;
    }
    EXPECT_GT(known, 0) << "no kill came after a save";
}

}  // namespace
}  // namespace Quorvane::Vantrel
