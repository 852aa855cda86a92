#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <thread>

#include "base/enum_names.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/platform/screen.h"
#include "profile/account/playfab_manager.h"
#include "profile/save/save_data.h"
#include "support/menu_server.h"
#include "support/server_process.h"
#include "support/twinned_window.h"

namespace Quorvane::Testing {
namespace {

using Json = nlohmann::json;

constexpr Int2 kSize{1280, 720};
constexpr const char* kPassword = "Secret123!";
constexpr std::array kTeam{"Oneros", "Lopati", "Khaured", "Altans"};

// One player: the real game on a desktop of its own, and its twin in memory.
struct Seat {
    Seat(Harness& harness, MenuServer& twins, const ServerProcess& accounts, const ServerProcess& relay,
         std::string nickname)
        : nickname(std::move(nickname)), twin(harness.AddDevice()), harness(harness), accounts(accounts), relay(relay) {
        Launch(twins);
    }

    // The game starts on its login screen, as does a fresh twin.
    void Launch(MenuServer& twins) {
        game.emplace(
            std::vector<std::string>{"vantrel", "--verbose", "--profile=" + profile.path.string(),
                                     "--backend-url=" + accounts.Url(),
                                     fmt::format("--relay=127.0.0.1:{}", relay.relayPort), desktop.SizeOption()},
            desktop.Environment(), Process::Label{.name = "vantrel of " + nickname, .log = profile / "log.txt"});
        Device& model = twin.get();
        model.With([] { Service<Screen>().size = kSize; });
        twins.Launch(model);
        window.emplace(
            harness, model, desktop, [this] { return game->Output(); }, "journey_" + nickname);
    }

    std::string Email() const { return nickname + "@example.com"; }

    const std::string nickname;
    std::reference_wrapper<Device> twin;
    Desktop desktop{kSize};
    TempFolder profile;
    std::optional<Process> game;
    std::optional<TwinnedWindow> window;

private:
    Harness& harness;
    const ServerProcess& accounts;
    const ServerProcess& relay;
};

// Two real games meet through the real server, as players would: every step is a click or a key on a real window.
class RealJourney : public testing::Test, public Harness {
protected:
    // With `accountsApart`, the accounts have a server of their own, which can go while the match plays on.
    explicit RealJourney(bool accountsApart = false)
        : apart(accountsApart ? std::make_unique<ServerProcess>() : nullptr) {}

    void Register(Seat& seat) {
        const TwinnedWindow& window = *seat.window;
        window.Tap("NewAccount");
        window.Fill("RegisterForm/Email", seat.Email());
        window.Fill("RegisterForm/Password", kPassword);
        window.Tap("Register");
        window.Tap("Continue");
        window.Fill("NamePrompt/Nickname", seat.nickname);
        window.Tap("NamePrompt/Confirm");
    }

    void BuildTeam(Seat& seat) {
        for (int slot = 0; const char* race : kTeam) {
            seat.window->Tap(fmt::format("Slot{}", slot++), "Play");
            seat.window->Tap(fmt::format("Races/{}", race));
            seat.window->Tap("Races/Confirm");
        }
    }

    // From a fresh start to the ready press of both.
    void MeetInAMatch() {
        for (Seat* seat : {&host, &guest}) {
            Register(*seat);
            BuildTeam(*seat);
        }
        host.window->Tap("Play");
        host.window->Tap("Create");
        guest.window->Tap("Play");
        guest.window->Tap("Join");
        for (Seat* seat : {&host, &guest}) seat->window->Tap("Ready");
    }

    // The seat whose real window shows the turn's controls as the twin that has the turn does.
    Seat& AwaitTurn(const Seat* after = nullptr) {
        Device* turn = nullptr;
        const auto twinTurn = [&] {
            for (Seat* seat : {&host, &guest}) {
                if (Hands(*this, seat->twin).Sees("Shoot")) turn = &seat->twin.get();
            }
            return turn != nullptr && (!after || turn != &after->twin.get());
        };
        host.window->Require(RunUntil(twinTurn, 90), "a twin's turn");
        Harness::Run(3);  // for the controls to come in
        Seat* shown = nullptr;
        // The button's icon lies wholly on the button. The world around it differs from the twin's whenever the real
        // teams formed in another order, as when the guest's player reached the master before the master's own did.
        const auto realTurn = [&] {
            for (Seat* seat : {&host, &guest}) {
                if (seat != after && seat->window->ShowsAs("Shoot/Icon", *turn)) shown = seat;
            }
            return shown != nullptr;
        };
        host.window->Require(PollUntil(realTurn, Desktop::kPatienceSeconds), "a real turn");
        return *shown;
    }

    // The seat's game quits as a player would leave it, and starts again on the login screen, with what its profile
    // kept; so does its twin.
    void Relaunch(Seat& seat) {
        seat.game->Signal(SIGTERM);
        ASSERT_EQ(seat.game->Wait(Desktop::kPatienceSeconds), 0) << seat.game->Output();
        const std::shared_ptr<Preferences> kept = seat.twin.get().preferences;
        RemoveDevice(seat.twin);
        seat.twin = AddDevice(kept);
        seat.Launch(twins);
    }

    // Once the account's last heartbeat no longer keeps it taken, on either server.
    void LogInAgain(Seat& seat) {
        const auto guard = std::chrono::duration<double>(Vantrel::PlayfabManager::kLoginGuardSeconds + 1);
        std::this_thread::sleep_for(guard);
        Harness::Run(static_cast<float>(guard.count()));
        seat.window->Fill("LoginForm/Email", seat.Email());
        seat.window->Fill("LoginForm/Password", kPassword);
        seat.window->Tap("LogIn");
        seat.window->See("Counters");
    }

    // The guest leaves, so the host wins and reads its reward.
    void GuestLeaves() {
        guest.window->Tap("Room/Leave");
        guest.window->Tap("QuitConfirm/Confirm");
        host.window->See("RewardPopup/Body");  // its scrim shows the live scene, which differs from the twin's
    }

    MenuServer twins{*this};
    ServerProcess server;  // the relay, and the accounts unless they stand apart
    const std::unique_ptr<ServerProcess> apart;
    const ServerProcess& accounts = apart ? *apart : server;
    Seat host{*this, twins, accounts, server, "ada"};
    Seat guest{*this, twins, accounts, server, "bob"};
};

TEST_F(RealJourney, TwoPlayersRegisterMeetPlayAndKeepTheReward) {
    MeetInAMatch();
    Seat& first = AwaitTurn();
    first.desktop.SavePicture("journey_first_turn");
    Device& twinWithTurn =
        *std::ranges::find_if(devices, [&](Device& twin) { return Hands(*this, twin).Sees("Shoot"); });
    first.window->Click("Shoot", twinWithTurn);
    Hands(*this, twinWithTurn).Tap("Shoot");
    Seat& second = AwaitTurn(&first);
    second.desktop.SavePicture("journey_second_turn");

    GuestLeaves();
    host.desktop.SavePicture("journey_reward");
    host.window->Tap("CloseRewards");
    host.window->Tap("BackToMenu");
    host.window->See("Counters");
    const std::string earned = host.window->hands.Read("Counters");
    EXPECT_THAT(earned, testing::HasSubstr("Lvl. 2"));

    Relaunch(host);
    LogInAgain(host);
    EXPECT_EQ(host.window->hands.Read("Counters"), earned);
    host.desktop.SavePicture("journey_after_restart");
}

// The real relay lets a player go: the one who is left wins, and whoever lost the connection is told so and goes home.
enum class Fault { GuestPaused, ServerStalled, ServerRestarted };

class RealLostConnection : public RealJourney, public testing::WithParamInterface<Fault> {
protected:
    static constexpr auto kPause = std::chrono::seconds(15);  // longer than the relay waits for a silent player

    // Stopped, not killed, so that the watch over the process still holds.
    static void Stop(int process, bool stops) { ASSERT_EQ(kill(process, stops ? SIGSTOP : SIGCONT), 0); }

    // Each overlay counts down by its own clock, so only the first twin is waited for, and its tap goes at once.
    void TellAndLeadHome(const std::vector<Seat*>& dropped, const char* logged) {
        Seat& first = *dropped.front();
        first.window->See("Quitting/Reason");
        for (Seat* seat : dropped) {
            const auto told = [&] { return seat->window->ShowsAs("Quitting/Reason", first.twin); };
            seat->window->Require(PollUntil(told, Desktop::kPatienceSeconds), "the lost connection");
            seat->desktop.SavePicture(fmt::format("lost_connection_{}_{}", FaultName(), seat->nickname));
        }
        first.window->Click("QuitNow", first.twin);
        first.window->hands.Tap("QuitNow");
        for (Seat* seat : dropped) {
            seat->window->See("Play");
            EXPECT_THAT(ReadFile(seat->profile / "log.txt").value_or(""),
                        testing::HasSubstr(fmt::format("Lost the relay: ConnectionLost - {}", logged)));
        }
    }

    std::string FaultName() const { return std::string(EnumName(GetParam())); }
};

TEST_P(RealLostConnection, TheOneWhoIsLeftWinsAndTheDroppedAreToldAndGoHome) {
    MeetInAMatch();
    AwaitTurn();
    const auto stoppedAt = std::chrono::steady_clock::now();
    if (GetParam() == Fault::GuestPaused) {
        Stop(guest.game->Id(), true);
        Pause(guest.twin, std::chrono::duration<float>(kPause).count());
        host.window->See("RewardPopup/Body");
        host.desktop.SavePicture("lost_connection_paused_winner");
        std::this_thread::sleep_until(stoppedAt + kPause);
        Stop(guest.game->Id(), false);
        TellAndLeadHome({&guest}, "this game stood still for 1");
        EXPECT_THAT(server.Output(), testing::HasSubstr("Relay: dismissed player 2 (ConnectionLost: silent"));
    } else if (GetParam() == Fault::ServerStalled) {
        Stop(server.Id(), true);
        for (Seat* seat : {&host, &guest}) twins.relay.Cut(seat->twin);
        TellAndLeadHome({&host, &guest}, "the relay was silent for 8");
        Stop(server.Id(), false);
        EXPECT_TRUE(PollUntil([&] { return Contains(server.Output(), "Relay: stood still for 1"); }));
    } else {
        server.KillAndRestart();  // the new one knows nobody
        for (Seat* seat : {&host, &guest}) twins.relay.Cut(seat->twin);
        TellAndLeadHome({&host, &guest}, "the relay was silent for 8");
    }
}

INSTANTIATE_TEST_SUITE_P(, RealLostConnection,
                         testing::Values(Fault::GuestPaused, Fault::ServerStalled, Fault::ServerRestarted),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// The account service goes as the match ends, and the host's reward waits for it: back within seconds while the game
// stays open, or only after the game has been quit. Either way the reward, trophies included, is the account's.
enum class Outage { BackWithinSeconds, UntilTheGameIsRestarted };

class RealAccountOutage : public RealJourney, public testing::WithParamInterface<Outage> {
protected:
    RealAccountOutage() : RealJourney(true) {}

    // The real service, and the twins' in memory.
    void TakeAccountsAway() {
        apart->Kill();
        for (Seat* seat : {&host, &guest}) seat->twin.get().http->server = nullptr;
    }
    void BringAccountsBack() {
        apart->Restart();
        for (Seat* seat : {&host, &guest}) twins.accounts.Serve(seat->twin);
    }

    std::string Name() const { return std::string(EnumName(GetParam())); }

    // The host's counters as the account holds them, read as another client would: "Lvl. L XP credits trophies".
    std::string HeldByTheAccount() {
        const auto call = [&](const std::string& name, const Json& body, const std::string& ticket = "") {
            Process curl({"curl", "-s", "-X", "POST", accounts.Url() + "/Client/" + name, "-H",
                          "Content-Type: application/json", "-H", "X-Authorization: " + ticket, "-d", body.dump()});
            EXPECT_EQ(curl.Wait(), 0);
            return Json::parse(curl.Output()).at("data");
        };
        const std::string ticket =
            call("LoginWithEmailAddress", {{"TitleId", "LOCAL"}, {"Email", host.Email()}, {"Password", kPassword}})
                .at("SessionTicket");
        const std::string save = call("GetUserData", Json::object(), ticket).at("Data").at("save").at("Value");
        const Json trophies = call("GetPlayerStatistics", {{"StatisticNames", {"Trophy"}}}, ticket).at("Statistics");
        const App::Scope scope(host.twin.get().app);
        const auto profile = Utilities::SaveData::SaveData::FromJson(save).value().autoSaveSlots.at(0).playerData;
        return fmt::format("Lvl. {} {} {} {}", profile->Level, profile->XP, profile->Credits,
                           trophies.empty() ? -1 : trophies.at(0).at("Value").get<int>());
    }

    // The same, from the counters that the player reads.
    std::string Shown() const {
        std::string shown = host.window->hands.Read("Counters");
        std::ranges::replace(shown, '\n', ' ');
        return shown.substr(0, shown.find('/')) + shown.substr(shown.find(' ', shown.find('/')));
    }
};

TEST_P(RealAccountOutage, TheRewardReachesTheAccountOnceItIsBack) {
    MeetInAMatch();
    AwaitTurn();
    TakeAccountsAway();
    GuestLeaves();
    host.window->See("AccountSign");
    host.desktop.SavePicture("account_outage_reward_" + Name());
    if (GetParam() == Outage::BackWithinSeconds) {
        std::this_thread::sleep_for(std::chrono::seconds(6));
        BringAccountsBack();
        host.window->Require(RunUntil([&] { return !Hands(*this, host.twin).Sees("AccountSign"); }, 90),
                             "the sign to go once the reward has landed");
    }
    host.window->Tap("CloseRewards");
    host.window->Tap("BackToMenu");
    host.window->See("Counters");
    const std::string earned = host.window->hands.Read("Counters");
    EXPECT_THAT(earned, testing::HasSubstr("Lvl. 2"));
    if (GetParam() == Outage::UntilTheGameIsRestarted) {
        host.window->See("AccountSign");
        host.desktop.SavePicture("account_outage_menu");
    }

    Relaunch(host);
    if (GetParam() == Outage::UntilTheGameIsRestarted) BringAccountsBack();
    LogInAgain(host);
    EXPECT_EQ(host.window->hands.Read("Counters"), earned);
    std::string held;
    EXPECT_TRUE(PollUntil([&] { return (held = HeldByTheAccount()) == Shown(); }, 30)) << held << " vs " << Shown();
    host.desktop.SavePicture("account_outage_after_restart_" + Name());
}

INSTANTIATE_TEST_SUITE_P(, RealAccountOutage,
                         testing::Values(Outage::BackWithinSeconds, Outage::UntilTheGameIsRestarted),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace Quorvane::Testing
