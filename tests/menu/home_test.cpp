/*
 * Plays through the home screen: typing a nickname, answering the name prompt, and pressing Play
 * with or without a full team. Names travel from a text field to the simulated account service and
 * back, so the tests run the clock before they compare the field, the live save and the warnings.
 * SavedNickname gives them the live save both to check and to prepare a case, for instance by
 * emptying it so that Play has to ask for a name. ScreensOverMessages looks at the order of the
 * canvases instead, to find what could hide a warning.
 */
#include "base/text.h"
#include "engine/ui/canvas.h"
#include "menu/team/character_panel.h"
#include "profile/save/save_manager.h"
#include "session/vantrel_game_manager.h"
#include "support/menu_test.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Testing;
using HomeScreen = MenuTest;
using testing::IsEmpty;

// Returns a reference into the live save, so a test can set the name without going through the
// account service.
std::string& SavedNickname() {
    return SaveManager::instance()->data.gameData.nickname;
}

// The screens drawn over the warning line or the toasts, but for the developer's.
std::vector<std::string> ScreensOverMessages() {
    std::vector<std::string> over;
    bool pastMessages = false;
    for (const Canvas* canvas : Canvas::All()) {
        const Object& object = canvas->GetObject();
        // A canvas whose object is just called "Canvas" goes by the name of its first child, so
        // such an object must have at least one child.
        const std::string& name = object.name == "Canvas" ? object.Children().front()->name : object.name;
        const bool isMessages = name == "Warning" || name == "Toasts";
        if (pastMessages && !isMessages && name != "DeveloperOverlay") over.push_back(name);
        pastMessages = pastMessages || isMessages;
    }
    return over;
}

// A name that the account service would refuse is refused at once, rather than lost on the way.
TEST_F(HomeScreen, ANicknameIsThreeOrMoreLettersAndDigits) {
    constexpr const char* kNotLetters = "Invalid Nickname. Only letters and numbers allowed.";
    constexpr const char* kShort = "Invalid Nickname. Use at least 3 letters and numbers.";
    // Pairs what is typed with the warning due, where nullptr means that the name is accepted. An
    // empty name gets the warning about letters, not the one about length, while "Al" has good
    // letters but is one short of three.
    constexpr std::pair<const char*, const char*> kCases[] = {{"", kNotLetters},      {"Ada Lovelace", kNotLetters},
                                                              {"ada_1", kNotLetters}, {"Adé", kNotLetters},
                                                              {"Al", kShort},         {"Ada1815", nullptr}};
    for (const auto& [typed, warning] : kCases) {
        // Puts the old name back, so that each case starts alike whatever the one before it
        // stored.
        SavedNickname() = "Ada";
        hands.Type("Player/Nickname", typed);
        hands.Press(Key::Return);
        Run(0.2f);  // for the account's answer
        EXPECT_EQ(SavedNickname(), warning ? "Ada" : typed) << typed;
        if (warning) EXPECT_TRUE(hands.Reads(warning)) << typed;
        // Compares pointers, not text, which works because the table holds kShort itself.
        if (warning == kShort) SavePictures("nickname_refused");
        EXPECT_EQ(hands.Read("Player/Nickname"), warning ? "Ada" : typed) << typed << ": the account's name stays";
        // Lets the warning line fade, or the next case could pass on the text of this one, as
        // several share a warning.
        Run(3);
    }
}

// The account refuses a name that another player has; the old one stays, also in the save, and the prompt asks again.
TEST_F(HomeScreen, ANicknameThatIsTakenKeepsTheOldOne) {
    // Gives the name to another account on the server, so the refusal comes from there and not
    // from the check on letters and length.
    server.accounts.Create("Babbage");
    ASSERT_EQ(SavedNickname(), "Ada");
    hands.Type("Player/Nickname", "Babbage");
    hands.Press(Key::Return);
    Run(0.5f);
    EXPECT_TRUE(hands.Reads("The nickname Babbage is taken. Choose another one."));
    SavePictures("nickname_taken");
    EXPECT_EQ(hands.Read("Player/Nickname"), "Ada");
    // Writes the save out now, so that the stored text can be searched for the old name.
    SaveManager::instance()->SaveAll();
    EXPECT_TRUE(Contains(device.preferences->GetString(SaveManager::saveName), R"("nickname":"Ada")"));

    // The refused name and why stay on the prompt, after the warning line has faded, until the player types.
    ASSERT_TRUE(hands.Sees("NamePrompt"));
    Run(3);
    EXPECT_EQ(hands.Read("NamePrompt/Nickname"), "Babbage");
    EXPECT_EQ(hands.Read("NamePrompt/Refusal"), "The nickname Babbage is taken. Choose another one.");
    SavePictures("nickname_taken_prompt");
    hands.Type("NamePrompt/Nickname", "Babbage2");
    EXPECT_FALSE(hands.Sees("NamePrompt/Refusal"));
    hands.Tap("NamePrompt/Confirm");
    // Confirm has to wait for the account's answer, so the prompt closes some time after the tap.
    EXPECT_TRUE(RunUntil([&] { return !hands.Sees("NamePrompt"); }));
    EXPECT_EQ(SavedNickname(), "Babbage2");
    EXPECT_EQ(hands.Read("Player/Nickname"), "Babbage2");
}

// LATER answers nothing: an untouched field is no new name, even when it holds one that was just refused.
TEST_F(HomeScreen, LaterAfterARefusedNameKeepsTheOldOne) {
    server.accounts.Create("Babbage");
    hands.Type("Player/Nickname", "Babbage");
    hands.Press(Key::Return);
    ASSERT_TRUE(RunUntil([&] { return hands.Sees("NamePrompt"); }));
    Run(3);
    hands.Tap("NamePrompt/Later");
    Run(0.5f);
    EXPECT_FALSE(hands.Sees("NamePrompt"));
    // Both warnings about a malformed name start with these words, so one check rules out the two
    // of them.
    EXPECT_FALSE(hands.Reads("Invalid Nickname"));
    EXPECT_EQ(hands.Read("Player/Nickname"), "Ada");
    EXPECT_EQ(SavedNickname(), "Ada");
}

using NewPlayer = LoginScreenTest;

TEST_F(NewPlayer, LaterWithoutANameIsNoMistake) {
    hands.Tap("NewAccount");
    hands.Type("RegisterForm/Email", "ada@example.com");
    hands.Type("RegisterForm/Password", Accounts::kPassword);
    hands.Tap("Register");
    hands.Tap("Continue");
    // A fresh account has no nickname, so the prompt comes up by itself after the first login,
    // without a tap on Play.
    ASSERT_TRUE(RunUntil([&] { return hands.Sees("NamePrompt"); }, 10)) << hands.Read();
    hands.Tap("NamePrompt/Later");
    Run(0.5f);
    EXPECT_FALSE(hands.Sees("NamePrompt"));
    EXPECT_FALSE(hands.Reads("Invalid Nickname"));
    EXPECT_EQ(SavedNickname(), "");
}

TEST_F(HomeScreen, WarningsAndToastsStandOverEveryOverlay) {
    for (int slot = 0; const char* race : {"Altans", "Elgem", "Khaured", "Lopati"}) PickRace(hands, slot++, race);
    // With a full team but no name, Play brings up the prompt, the first of the two overlays
    // checked here.
    SavedNickname().clear();
    hands.Tap("Play");
    ASSERT_TRUE(hands.Sees("NamePrompt"));
    EXPECT_THAT(ScreensOverMessages(), IsEmpty());
    // Too short on purpose, so that a warning is on show while the prompt is open.
    hands.Type("NamePrompt/Nickname", "Al");
    hands.Press(Key::Return);
    SavePictures("nickname_too_short");

    hands.Type("NamePrompt/Nickname", "Ada1815");
    hands.Tap("NamePrompt/Confirm");
    // Confirming a good name leads on to the public games, whose open region list is the second
    // overlay.
    hands.Tap("NetworkRegion");
    ASSERT_TRUE(hands.Sees("NetworkRegion/Japan"));
    EXPECT_THAT(ScreensOverMessages(), IsEmpty());
}

using SignedOut = LoginScreenTest;

TEST_F(SignedOut, APlayerWhoseSaveCannotBeFetchedIsToldThatProgressIsNotKept) {
    // Cuts off just the request that asks for the save and passes the others to the account
    // service, so the login itself succeeds. It must be in place before SignIn, which sets off
    // that request.
    device.http->server = [this](const HttpRequest& request) {
        return Contains(request.body, R"({"Keys":["save"]})") ? HttpResponse::NoAnswer("cut")
                                                              : server.accounts.Answer(request);
    };
    server.SignIn(device, "Ada");
    EXPECT_TRUE(RunUntil([&] { return hands.Reads("your progress is not being saved to it"); }));
    SavePictures("progress_not_saved");
}

TEST_F(HomeScreen, PlayAsksForAWholeTeamAndThenANickname) {
    hands.Tap("Private");
    EXPECT_TRUE(hands.Sees("PrivateGame"));
    hands.Tap("Back");

    PickRace(hands, 0, "Altans");
    hands.Tap("Play");
    EXPECT_TRUE(hands.Reads("ADD MORE CHARACTERS TO TEAM TO PLAY THIS GAME MODE."));
    EXPECT_FALSE(hands.Sees("PublicGames"));

    // One character is too few for the mode at the start but enough for Jungle_4v4, so Play now
    // gets past the team check and stops at the empty nickname.
    PickMode(hands, "Jungle_4v4");
    SavedNickname().clear();
    hands.Tap("Play");
    ASSERT_TRUE(hands.Sees("NamePrompt"));
    hands.Type("NamePrompt/Nickname", "Ada1815");
    hands.Tap("NamePrompt/Confirm");
    EXPECT_TRUE(RunUntil([&] { return hands.Sees("PublicGames"); }));
    EXPECT_EQ(SavedNickname(), "Ada1815");
}

// Only a developer is offered the test maps.
class DeveloperHomeScreen : public MenuTest {
protected:
    DeveloperHomeScreen() : MenuTest({.dev = true}) {}
};

TEST_F(DeveloperHomeScreen, ATeamIsCompleteWhenItFillsTheSlotsOfTheMode) {
    for (int slot = 0; const char* race : {"Altans", "Lopati", "Oneros"}) PickRace(hands, slot++, race);
    const CharacterPanel& team = *CharacterPanel::instance();
    // Three characters are picked. They fall short in the two 1v1 modes and fill the slots in
    // Jungle_4v4 and Test_Frozen.
    constexpr std::pair<GameName, bool> kCases[] = {{GameName::Jungle_1v1, false},
                                                    {GameName::Jungle_4v4, true},
                                                    {GameName::Urban_1v1, false},
                                                    {GameName::Test_Frozen, true}};
    for (const auto& [mode, complete] : kCases) {
        PickMode(hands, std::string(EnumName(mode)));
        EXPECT_EQ(team.CheckTeamCharacterCount(), complete) << EnumName(mode);
    }
    // Still the count of Test_Frozen, the last mode of the loop; Test_Whitebox must leave the same
    // number of slots.
    const int slotsBefore = team.characterCount;
    PickMode(hands, "Test_Whitebox");
    EXPECT_TRUE(team.CheckTeamCharacterCount());
    EXPECT_EQ(team.characterCount, slotsBefore);
}

}  // namespace
}  // namespace Quorvane::Vantrel
