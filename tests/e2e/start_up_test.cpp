/*
 * Starts the game as a child process with arguments, a video driver, a folder or a profile it
 * cannot work with, and checks that each run ends by itself with code 1 or 2 and one line that
 * holds the reason.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/platform/profile_folder.h"
#include "support/process.h"

namespace Quorvane::Testing {
namespace {

const std::string kOffscreen = "SDL_VIDEODRIVER=offscreen";

void ExpectRefusal(Process game, const char* reason) {
    EXPECT_THAT(game.Wait(), testing::Optional(testing::AnyOf(1, 2)));
    EXPECT_THAT(game.Output(), testing::HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
}

TEST(StartUp, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    const TempFolder folder;
    const std::string profile = folder / "profile";
    ExpectRefusal(Process({"vantrel", "--frobnicate"}), "--frobnicate");
    ExpectRefusal(Process({"vantrel", "--size", "big"}), "WIDTHxHEIGHT");
    ExpectRefusal(Process({"vantrel", "--profile", profile}, {"SDL_VIDEODRIVER=dummy"}), "OpenGL ES 3.0");

    // The copy stands alone in a new folder, so it has no content beside it to load.
    copy_file(ProgramFolder() / "vantrel", folder / "vantrel");
    ExpectRefusal(Process({folder / "vantrel", "--profile", profile}, {kOffscreen}), "content");

    // Held by this process until the test ends, which is why the child finds the profile taken.
    const ProfileFolder taken(profile);
    ExpectRefusal(Process({"vantrel", "--profile", profile}, {kOffscreen}), "in use");
}

}  // namespace
}  // namespace Quorvane::Testing
