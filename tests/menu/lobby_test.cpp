/*
 * Hosts, lists and joins games between simulated phones that share one server and relay, and
 * checks which mode, code and region each side ends up with. Most tests tap their way from the
 * home screen to the public or private games, and BuildTeam comes before Play or Join wherever the
 * mode asks for a full team. Connecting takes simulated time, so results are awaited with RunUntil
 * and a limit. What a phone ended up with is read from its active scene, its screens, its stored
 * preferences or the session data of NetworkRunnerHandler.
 */
#include "base/text.h"
#include "menu/lobby/lobby_network_manager.h"
#include "menu/lobby/region_selector.h"
#include "menu/team/character_panel.h"
#include "menu/team/render_studio.h"
#include "session/network_runner_handler.h"
#include "session/vantrel_game_manager.h"
#include "support/menu_test.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Pair;
using testing::UnorderedElementsAre;

// Four races, enough to fill the slots of a 1v1 mode.
constexpr std::array kTeam{"Oneros", "Lopati", "Khaured", "Altans"};

void BuildTeam(const Hands& hands) {
    for (int slot = 0; const char* race : kTeam) PickRace(hands, slot++, race);
}

using TeamPreviews = MenuTest;

TEST_F(TeamPreviews, ShowEveryRaceWithItsHead) {
    for (const char* race : {"Altans", "Elgem", "Khaured", "Lopati", "Oneros"}) {
        // Uses slot 0 for every race, so each one replaces the last in the same render studio, and
        // a head left out by the swap would show.
        PickRace(hands, 0, race);
        Run(1);
        const Dredgeling::PlayerSkinManager& shown = *CharacterPanel::instance()->renderStudios[0]->activeCharacter;
        EXPECT_TRUE(shown.GetObject().IsShown()) << race;
        // Tests the pointer first, so a race without a head fails the check instead of crashing
        // the test.
        EXPECT_TRUE(shown.activeHead && shown.activeHead->IsEnabled()) << race;
    }
}

using Hosting = MenuTest;

TEST_F(Hosting, AStartAfterAFailedOneIsListedUnderItsOwnModeAlone) {
    BuildTeam(hands);
    std::string first, second;
    server.relay.Cut(device);
    // Called directly rather than by taps, so that the callback's result can be caught. An empty
    // string stands for no answer yet, which is what RunUntil waits on.
    LobbyNetworkManager::instance()->HostGame("ROOM", false, [&](const std::string& result) { first = result; });
    ASSERT_TRUE(RunUntil([&] { return !first.empty(); }, 20));
    ASSERT_TRUE(LobbyNetworkManager::HasFailed(first)) << first;

    // Changes the mode between the two starts, so that properties left over from the failed one
    // would differ from the new ones.
    VantrelGameManager::instance()->SelectGame(GameName::Urban_4v4);
    server.relay.Cut(device, 0);
    // Runs past the failure time of the first start, so the second begins after that has passed.
    Run(LobbyNetworkManager::kFailureSeconds + 1);
    LobbyNetworkManager::instance()->HostGame("ROOM", false, [&](const std::string& result) { second = result; });
    ASSERT_TRUE(RunUntil([&] { return !second.empty(); }, 20));
    EXPECT_EQ(second, "success");
    const auto* handler = app.scenes.FindComponent<NetworkRunnerHandler>(true);
    // Matches the whole set, so a property kept from the first start would fail the test just as a
    // wrong value would.
    EXPECT_THAT(handler->networkSessionData.sessionProperties,
                UnorderedElementsAre(Pair("game", SessionProperty(std::string("Urban_4v4"))),
                                     Pair("GameMode7", SessionProperty(1))));
}

// A guest whose own choice was another mode plays by the session's.
TEST_F(Hosting, AGuestTakesTheModeOfTheSessionThatItJoins) {
    Device& guest = AddSignedInDevice("Bob");
    const Hands guestHands(*this, guest);
    BuildTeam(hands);
    BuildTeam(guestHands);

    // Only the host chooses; the guest stays in the mode that it started with, so ending in
    // Urban_1v1 proves that the session decided.
    PickMode(hands, "Urban_1v1");
    hands.Tap("Play");
    hands.Tap("Create");
    Run(3);
    guestHands.Tap("Play");
    Run(3);
    guest.SavePicture("menu/public_list");
    guestHands.Tap("Join");
    ASSERT_TRUE(RunUntil([&] { return guest.app.scenes.ActiveName() == "Urban_1v1"; }, 30))
        << guest.app.scenes.ActiveName();
    // Read inside With so that instance() gives the guest's manager and not the host's.
    EXPECT_EQ(guest.With([] { return VantrelGameManager::instance()->gameSelected; }), GameName::Urban_1v1);
}

class DeveloperHosting : public MenuTest {
protected:
    DeveloperHosting() : MenuTest({.dev = true}) {}
};

// A player who stumbles into a test map's room finds it under its own name and size.
TEST_F(DeveloperHosting, TestMapsAreOfferedToDevelopersAloneAndListedByTheirNames) {
    constexpr std::array kTestMaps{"Test_Jungle", "Test_Frozen", "Test_Urban", "Test_Whitebox"};
    Device& guest = AddSignedInDevice("Bob");
    const Hands guestHands(*this, guest);
    for (const Hands* each : std::initializer_list<const Hands*>{&hands, &guestHands}) {
        each->Tap("PlayPanel/Mode");
        // Makes sure that the list is open and filled, or the guest's lack of test maps below
        // would prove nothing.
        ASSERT_TRUE(each->Sees("ModeList/Jungle_4v4"));
        // The expected value is true for the developer's hands and false for the guest's, so one
        // line checks both sides.
        for (const char* map : kTestMaps) EXPECT_EQ(each->Sees(fmt::format("ModeList/{}", map)), each == &hands) << map;
    }
    SavePictures("modes_developer");
    hands.Tap("ModeList/Test_Whitebox");
    hands.Tap("Play");
    hands.Tap("Create");
    guestHands.Tap("ModeList/Close");
    // The guest is still in an ordinary mode and needs a full team to get past Play, while the
    // host went on in Test_Whitebox without picking one.
    BuildTeam(guestHands);
    guestHands.Tap("Play");
    ASSERT_TRUE(RunUntil([&] { return guestHands.Reads("Test_Whitebox"); }, 10)) << guestHands.Read();
    // One player of two: the host is in and a place is free.
    EXPECT_THAT(guestHands.Read("Sessions"), HasSubstr("1/2"));
}

using PrivateGames = MenuTest;

TEST_F(PrivateGames, TheCodeIsNewEachTimeAndAnEmptyOneSendsNothing) {
    hands.Tap("Private");
    Run(0.5f);
    const std::string first = hands.Read("CodeRow/Code");
    hands.Tap("Back");
    hands.Tap("Private");
    Run(0.5f);
    EXPECT_THAT(hands.Read("CodeRow/Code"), MatchesRegex("[A-Z0-9]{8}"));
    // Opening the page again must make a new code; a code kept from the first visit would still
    // fit the pattern above.
    EXPECT_NE(hands.Read("CodeRow/Code"), first);

    hands.Type("CodeRow/Code", "");
    for (const char* action : {"PrivateGame/Create", "PrivateGame/Join"}) {
        hands.Tap(action);
        EXPECT_TRUE(hands.Reads("Server name cannot be empty")) << action;
        EXPECT_FALSE(hands.Sees("Connecting")) << action;
    }
}

// A friend who mistypes the code is told so, and waits in no empty room of his own; the code then serves to create one.
TEST_F(PrivateGames, JoiningByACodeThatNoGameHasStartsNothing) {
    BuildTeam(hands);
    hands.Tap("Private");
    // Has the form of a real code, eight capitals and digits, so it is turned down because no game
    // has it and not for its shape.
    hands.Type("CodeRow/Code", "NOSUCH12");
    hands.Tap("PrivateGame/Join");
    ASSERT_TRUE(RunUntil([&] { return !hands.Sees("Connecting"); }, 20));
    EXPECT_EQ(hands.Read("PrivateGame/Status"), "No open game has the code NOSUCH12.");
    SavePictures("private_no_game");
    // The general message must not show up beside the one that names the code.
    EXPECT_FALSE(hands.Reads("There is no such session."));
    // Joining must not create the room that it failed to find, neither on the relay nor as a scene
    // on the phone.
    EXPECT_EQ(server.relay.server.RoomCount(), 0);
    EXPECT_EQ(app.scenes.ActiveName(), "Menu");

    // The code is still in the field, so the same page can now create the game, and exactly one
    // room appears.
    hands.Tap("PrivateGame/Create");
    EXPECT_TRUE(RunUntil([&] { return app.scenes.ActiveName() == "Jungle_1v1"; }, 30)) << app.scenes.ActiveName();
    EXPECT_EQ(server.relay.server.RoomCount(), 1);
}

// The code is shown in capitals, and a friend who types it in small letters still finds the game.
TEST_F(PrivateGames, ACodeTypedInSmallLettersJoins) {
    Device& friendsPhone = AddSignedInDevice("Bob");
    const Hands friendsHands(*this, friendsPhone);
    BuildTeam(hands);
    BuildTeam(friendsHands);
    hands.Tap("Private");
    Run(0.5f);
    const std::string code = hands.Read("CodeRow/Code");
    hands.Tap("PrivateGame/Create");
    ASSERT_TRUE(RunUntil([&] { return app.scenes.ActiveName() == "Jungle_1v1"; }, 30));

    friendsHands.Tap("Private");
    friendsHands.Type("CodeRow/Code", ToLower(code));
    // The field turns the letters into capitals while they are typed, so the friend sees the same
    // code as the host before joining.
    EXPECT_EQ(friendsHands.Read("CodeRow/Code"), code);
    friendsHands.Tap("PrivateGame/Join");
    EXPECT_TRUE(RunUntil([&] { return friendsPhone.app.scenes.ActiveName() == "Jungle_1v1"; }, 30))
        << friendsHands.Read("PrivateGame/Status");
}

using Regions = MenuTest;

// They are only kept, for services that read them; the session's region stays the home screen's.
TEST_F(Regions, ThePublicGamesPageKeepsTheNetworkAndChatRegions) {
    BuildTeam(hands);
    hands.Tap("Play");
    for (const char* choice : {"NetworkRegion/Japan", "ChatRegion/Europe"}) {
        // The part before the slash names the control that opens the list: "NetworkRegion/Japan"
        // first taps NetworkRegion, then Japan within it.
        hands.Tap(Split(choice, '/').front());
        hands.Tap(choice);
    }
    SavePictures("public_regions");
    // The lists show names but codes are stored, "jp" for Japan and "eu" for Europe.
    EXPECT_EQ(device.preferences->GetString(RegionSelector::CorbiskRegionSelectedSave), "jp");
    EXPECT_EQ(device.preferences->GetString(RegionSelector::ChatRegionSelectedSave), "eu");
    EXPECT_EQ(NetworkRunnerHandler::instance()->networkSessionData.region, "");

    // Leaves the page and opens it again, which shows that the stored codes are turned back into
    // names.
    hands.Tap("Back");
    hands.Tap("Play");
    Run(0.5f);
    EXPECT_EQ(hands.Read("NetworkRegion"), "Japan");
    EXPECT_EQ(hands.Read("ChatRegion"), "Europe");
}

}  // namespace
}  // namespace Quorvane::Vantrel
