/*
 * Saves preferences, reads them back through a second object or straight from the disk, and checks
 * what is left after a failed write or an unreadable file. Each case works in a temporary folder
 * of its own.
 */
#include "engine/platform/preference_file.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/temp_folder.h"

namespace Quorvane::Testing {
namespace {

TEST(PreferenceFile, AFullDiskLeavesTheOldValuesWholeAndTheNextSaveCatchesUp) {
    const TempFolder folder;
    PreferenceFile preferences(folder / "p.json");
    preferences.SetString("save", "{\"name\":\"Zoë\"}");
    preferences.SetFloat("Sensitivity", 0.35f);
    ASSERT_TRUE(preferences.Save());

    // Writes to /dev/full fail for want of space, so this link makes the save fail before the old
    // file is replaced.
    std::filesystem::create_symlink("/dev/full", folder / "p.json.new");
    preferences.SetFloat("Sensitivity", 2);
    EXPECT_FALSE(preferences.Save());
    const PreferenceFile reopened(folder / "p.json");
    EXPECT_EQ(reopened.GetString("save"), "{\"name\":\"Zoë\"}");
    EXPECT_EQ(reopened.GetFloat("Sensitivity"), 0.35f);
    // A value of another type gives the caller's default.
    EXPECT_EQ(reopened.GetInt("save", 7), 7);

    // Nothing was set since the failure, so the value 2 must still count as unsaved.
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(PreferenceFile(folder / "p.json").GetFloat("Sensitivity"), 2);
}

TEST(PreferenceFile, EveryUnreadableFileIsSetAside) {
    const TempFolder folder;
    // The first is cut off inside a string; the second is valid JSON, but an array rather than an
    // object.
    for (const char* broken : {"{\"save\": \"cut", "[1]"}) {
        ASSERT_TRUE(ReplaceFile(folder / "p.json", broken));
        PreferenceFile preferences(folder / "p.json");
        preferences.SetInt("RememberMeToggle", 1);
        EXPECT_TRUE(preferences.Save());
    }
    EXPECT_EQ(ReadFile(folder / "p.json.unreadable-1"), "{\"save\": \"cut");
    EXPECT_EQ(ReadFile(folder / "p.json.unreadable-2"), "[1]");
}

}  // namespace
}  // namespace Quorvane::Testing
