/*
 * Checks how the save manager turns profiles into JSON in the device's preferences and back. Tests
 * change the live profile, trigger a save, and then look either at the stored text or at the
 * profile after a reload. Damaged, unreadable and oversized saves go in the same way, to show what
 * survives of them.
 */
#include "engine/camera/camera.h"
#include "support/profile_test.h"

namespace Quorvane::Vantrel {
namespace {

using testing::ElementsAre;
using Utilities::SaveData::SaveData;
using Utilities::SaveData::Slot;

class SaveTest : public Testing::DeviceTest {
protected:
    SaveManager& Launch() { return CreateObject("Saves").Add<SaveManager>(); }
    // Reads the preferences and not the manager's memory, so it sees just what was written. A text
    // that does not parse makes value() throw, which fails the test.
    SaveData Stored() const { return SaveData::FromJson(device.preferences->GetString("save")).value(); }
};

TEST_F(SaveTest, KeepsItsLayoutThroughARoundTrip) {
    const std::string text =
        R"({"slots":[],"autoSaveSlots":[{"slotName":"Auto Save","slotTexture":"","dateTime":"then","playerData":{)"
        R"("objectiveProgress":[{"ObjectiveID":"Kill200","Progress":7}],"completedObjectiveIDs":["a"],)"
        R"("claimedObjectiveIDs":["b"],"selectedRaces":[1,5,0,2],"headItemID":["h","","",""],)"
        R"("torsoItemID":["","t","",""],"handItemID":["","","n",""],"legItemID":["","","","l"],"Level":3,"XP":40,)"
        R"("Credits":12.5,"Trophy":9,"lastDailyRefreshString":"d","hudData":[{"dataType":"XP"}],)"
        R"("unlockedItemIDs":["x","x"],"equippedAvatarID":"av","cloudWalletAccountID":"a.wam",)"
        R"("xpBoosterPurchaseTimeString":"p","equippedBannerID":"ba"}}],)"
        R"("gameData":{"nickname":"Ada","settings":{"musicVolume":0.25,"sfxVolume":1.0}}})";
    // The texts are compared character for character, so member order, number format (1.0 stays
    // 1.0) and the repeated "x" must all survive.
    EXPECT_EQ(SaveData::FromJson(text)->ToJson(), text);
}

TEST_F(SaveTest, ADamagedSaveKeepsWhatItCan) {
    const auto save = SaveData::FromJson(R"({"slots":7,"gameData":[],"autoSaveSlots":[{"playerData":{"Level":"high",
        "XP":1e99,"Credits":3,"selectedRaces":[2,77],"headItemID":["a",5,"c","d","e"],"lastDailyRefreshString":"?"}}]})");
    PlayerData& profile = *save.value().autoSaveSlots.at(0).playerData;
    // 1e99 is read as INT_MAX, and one more XP must leave it there without overflowing.
    profile.AddXP(1);
    EXPECT_EQ(profile.Level, 1);
    EXPECT_EQ(profile.XP, INT_MAX);
    EXPECT_EQ(profile.Credits, 3);
    // 2 is Elgem; 77 is no race, so its place gets the same value as one left out.
    EXPECT_EQ(profile.selectedRaces, (Utilities::SaveData::TeamRaces{RaceState::Elgem}));
    // The list has four places: the number 5 becomes an empty ID in its own place, and the fifth
    // entry is cut off.
    EXPECT_THAT(profile.headItemID, ElementsAre("a", "", "c", "d"));
    EXPECT_EQ(profile.LastDailyRefresh(), DateTime());
}

TEST_F(SaveTest, ASaveThatDoesNotParseIsSetAside) {
    device.preferences->SetString("save", R"({"slots":[)");
    Launch();
    EXPECT_EQ(device.preferences->GetString(SaveManager::kUnreadableLocalKey), R"({"slots":[)");
    EXPECT_EQ(Stored().slots.size(), 3u);
    EXPECT_EQ(Stored().autoSaveSlots.size(), 1u);
}

TEST_F(SaveTest, TheLockLimitsTheEventButLosesNoChange) {
    SaveManager& saves = Launch();
    int updates = 0;
    saves.OnPlayerDataUpdated.Connect([&] { ++updates; });
    saves.AutoSave();
    saves.LoadFromSlot(0, true);
    LiveProfile().AddCredits(50);
    saves.AutoSave();
    // The reload takes the profile from the slot, so 50 credits prove that the second save was
    // stored although it raised no event.
    saves.LoadFromSlot(0, true);
    EXPECT_EQ(LiveProfile().Credits, 50);
    EXPECT_EQ(updates, 1);

    Run(1.1f);
    saves.AutoSave();
    EXPECT_EQ(updates, 2);
}

TEST_F(SaveTest, SavesWhenTheGameIsLeftAndEveryTenMinutes) {
    SaveManager& saves = Launch();
    const std::function<void()> ways[] = {[&] { app.onPause.Emit(true); }, [&] { app.onFocus.Emit(false); },
                                          [&] { app.onQuit.Emit(); }};
    for (const auto& leave : ways) {
        // Each way of leaving has a new XP value to store, so a save left by the way before cannot
        // pass for its own.
        LiveProfile().AddXP(1);
        leave();
        EXPECT_EQ(Stored().autoSaveSlots[0].playerData->XP, LiveProfile().XP);
    }
    saves.LoadFromSlot(0, true);
    LiveProfile().XP = 99;
    frameSeconds = 0.25f;
    // One second past ten minutes, which at a quarter second a frame makes 2404 frames.
    Run(601);
    EXPECT_EQ(saves.data.autoSaveSlots[0].playerData->XP, 99);
}

TEST_F(SaveTest, SlotsOutOfRangeChangeNothingAndSurplusOnesGo) {
    SaveManager& saves = Launch();
    LiveProfile().XP = 5;
    // The valid slots are 0 to 2, so 3 and -1 lie just outside either end. Both are logged and
    // otherwise ignored.
    saves.SaveToSlot(3, "Too far");
    saves.SaveToSlot(1, "Mine");
    saves.LoadFromSlot(-1, false);
    EXPECT_TRUE(device.Logged("(SaveSlots = 3)") && device.Logged("RETURNED HERE!"));
    EXPECT_EQ(Stored().slots[1].playerData->XP, 5);

    // Just the first of the three automatic slots is kept. Its profile becomes the live one, and
    // the trimmed save is written back to the preferences.
    saves.ReadDownloadedSaveData(R"({"autoSaveSlots":[{"playerData":{"XP":1}},{},{}]})");
    EXPECT_EQ(LiveProfile().XP, 1);
    EXPECT_EQ(Stored().autoSaveSlots.size(), 1u);
}

TEST_F(SaveTest, ASnapshotShowsWhatTheCameraSees) {
    SaveManager& saves = Launch();
    Camera& camera = CreateObject("Camera").Add<Camera>();
    camera.background = Background::Colour;
    camera.backgroundColour = {1, 0, 0};
    EXPECT_FALSE(Slot{.slotTexture = saves.GetSnapshotString()}.GetTexture());

    device.TakePicture();  // opens the graphics
    saves.saveSnapshot = true;
    const Bitmap snapshot = Slot{.slotTexture = saves.GetSnapshotString()}.GetTexture().value();
    EXPECT_EQ(snapshot.size, Int2(512));
    EXPECT_EQ(snapshot.At(500, 500), (Bitmap::Pixel{255, 0, 0, 255}));
}

}  // namespace
}  // namespace Quorvane::Vantrel
