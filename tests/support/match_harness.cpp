/*
 * Carries simulated players through a real match by stepping the shared clock until a condition
 * holds on their devices. Begin relies on ReadyUp, which relies on FillRoom, which adds and joins
 * whoever is still lacking. Each device has its own copy of the game, so lookups through
 * instance() run inside With or an App::Scope for the player in question. Most checks look only at
 * the players that Present returns, which leaves out those who quit or were dropped.
 */
#include "support/match_harness.h"

#include "game/game.h"
#include "match/hud/panels/game_over_ui.h"
#include "match/hud/panels/pregame_ui.h"
#include "match/world/destruction/modular_destruction_handler.h"
#include "profile/profile_services.h"
#include "profile/save/save_manager.h"
#include "session/selected_race_data.h"
#include "session/session_objects.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

// Each prop in the scene's order: "x" when it has been destroyed.
std::string PropsOf(Device& player) {
    std::string props;
    for (const auto* prop : player.app.scenes.FindComponents<ModularDestructionHandler>(true))
        props += prop->IsDestroyed() ? "x" : ".";
    return props;
}

constexpr std::array kNames{"Ada", "Bruno", "Chiara", "Dmitri", "Esme", "Farid", "Greta", "Hiro", "Ines", "Jonas"};

// The lobby registered here builds just the profile services and the session objects, which is
// enough to join a match without any menu.
void InstallWithBareLobby() {
    InstallGame({});
    const SceneField& lobby = GameModeDataSO::Get().lobbyScene;
    App::Current().scenes.Register({lobby, lobby, [](Object& root) {
                                        BuildProfileServices(root);
                                        AddLobbySessionObjects(root);
                                    }});
}

void ChooseTeam(std::size_t firstRace) {
    const auto& races = GameModeDataSO::Get().races;
    for (int slot = 0; slot < SelectedRaceData::kSlots; ++slot) {
        // The race list wraps around: with five races and a first race of 4, the slots take races
        // 4, 0, 1 and so on.
        SelectedRaceData::Instance()->SaveSelectedRace(races[(firstRace + slot) % races.size()], slot, "", "", "", "");
    }
}

// A character with 80 health and 20 shield whose turn it is reads " *Ada:80+20". The leading space
// separates it from the one before.
std::string Describe(const PlayableCharacter& character) {
    const PlayableCharacterData& data = *character.playableCharacterData;
    return fmt::format(" {}{}:{}+{}", character.HasTurn() ? "*" : "", character.NickName.Get(),
                       data.CurrentHealth.Get(), data.CurrentShield.Get());
}

}  // namespace

MatchHarness::MatchHarness(GameName mode, std::uint64_t seed) : SessionHarness(seed) {
    this->mode = mode;
    install = InstallWithBareLobby;
}

Device& MatchHarness::AddPlayer() {
    // An eleventh player makes at() throw, as there are ten names.
    const std::string name = kNames.at(players.size());
    Device& player = AddPeer();
    relay.Serve(player);
    accounts.SignUp(player, name);
    player.With([&] {
        SaveManager::instance()->data.gameData.nickname = name;
        // The player is not in the list yet, so the size is its own index: the first team starts
        // at race 0, the second at race 1.
        ChooseTeam(players.size());
    });
    return *players.emplace_back(&player);
}

void MatchHarness::FillRoom() {
    if (players.empty()) AddPlayer();
    const int seats = players.front()->With(GameModeDataSO::Get).PlayerCount(mode).value();
    while (std::ssize(players) < seats) AddPlayer();
    // The count of joined players outlives the call, so a later FillRoom joins only those added
    // since. A failed join throws before the increment and leaves that player next in line.
    for (; joined < players.size(); ++joined) {
        if (const std::string report = Join(*players[joined]); report != "success") throw std::runtime_error(report);
    }
    const auto seesButton = [] { return PregameUI::instance()->readyButton->GetObject().IsShown(); };
    if (!RunUntil([&] { return HoldsForAll(seesButton); }, 30)) throw std::runtime_error("No ready button came.");
}

void MatchHarness::ReadyUp() {
    // Begin calls this even when a test has already done so, and a second tap on the button must
    // not follow.
    if (std::exchange(isReady, true)) return;
    FillRoom();
    for (Device* player : Present()) HandsOf(*player).Tap("Ready");
}

void MatchHarness::Begin() {
    ReadyUp();
    if (!RunToNextTurn()) throw std::runtime_error("The first turn did not come.");
}

// Also true when nobody is present, since all_of holds for an empty list.
bool MatchHarness::HoldsForAll(const std::function<bool()>& condition) {
    return std::ranges::all_of(Present(), [&](Device* player) { return player->With(condition); });
}

std::vector<Device*> MatchHarness::Present() {
    // Works on a copy, so that `players` keeps its order and the indexes that AddPlayer and
    // FillRoom count on.
    std::vector<Device*> present = players;
    std::erase_if(present, [this](Device* player) {
        const GameController* game = player->With(GameController::instance);
        return !game || !game->IsSpawned() || game->hasQuit || std::ranges::count(dropped, player) > 0;
    });
    return present;
}

void MatchHarness::Drop(Device& player) {
    relay.Cut(player);
    // A device whose line is cut may still hold a spawned game of its own, so Present could not
    // tell from the game alone that it is gone.
    dropped.push_back(&player);
}

void MatchHarness::Quit(Device& player) {
    const Hands hands = HandsOf(player);
    hands.Tap("Room/Leave");
    if (hands.Sees("QuitConfirm")) hands.Tap("QuitConfirm/Confirm");
}

Device* MatchHarness::ActivePlayer() {
    for (Device* player : Present()) {
        const App::Scope scope(player->app);
        const PlayableCharacter* active = LevelController::instance()->activePlayableCharacter;
        // Other devices hold copies of the active character too. State authority singles out the
        // device that controls it.
        if (active && active->HasTurn() && active->HasStateAuthority()) return player;
    }
    return nullptr;
}

bool MatchHarness::RunToNextTurn(float seconds) {
    int last = 0;
    // Starts from the furthest device, so one that lags behind cannot pass for a new turn: with
    // devices on turns 3 and 4, all of them must reach 5.
    for (Device* player : Present()) last = std::max<int>(last, Level(*player).turnNumber);
    const auto hasMovedOn = [&] {
        return HoldsForAll([last] { return LevelController::instance()->turnNumber > last; });
    };
    RunUntil([&] { return hasMovedOn() || HasResult(); }, seconds);
    // Checked again after the run, which may have stopped because of a result or the time limit. A
    // result outweighs a new turn.
    return hasMovedOn() && !HasResult();
}

bool MatchHarness::PassTurn() {
    // With no active player, as between turns, nothing is triggered and this just waits for the
    // next turn.
    if (Device* player = ActivePlayer()) player->With([] { LevelController::instance()->TriggerPlayerTurn(); });
    return RunToNextTurn();
}

bool MatchHarness::Defeat(Device& loser, Device& winner) {
    // The damage is dealt on the winner's device, to its own copies of the loser's characters. The
    // run that follows gives the result time to show on the other screens.
    winner.With([&] {
        for (int slot = 0; slot < 4; ++slot) {
            CharacterOf(loser, slot, winner).playableCharacterData->Damage(150, Vantrel::RaceState::Altans);
        }
    });
    return RunUntil([this] { return HasResult(); }, 10);
}

bool MatchHarness::HasResult() {
    return HoldsForAll([] { return GameOverUI::instance()->screenGo->IsShown(); });
}

bool MatchHarness::WaitsForOpponent() {
    return HoldsForAll([] {
        const GameController& game = *GameController::instance();
        return game.state == GameState::pregame && !game.HasBothSides() && NetworkBehaviour::Runner()->Session().isOpen;
    });
}

// Gives, for example, "turn 3 | *Ada:80+20 gone | Bruno:100+0 |  | props x.." while there is no
// winner's name. Agrees compares these lines as they are, so whatever is added here must be equal
// on all devices.
std::string MatchHarness::ViewOf(Device& player) {
    const App::Scope scope(player.app);
    const LevelController& level = *LevelController::instance();
    std::string view = fmt::format("turn {}", level.turnNumber.Get());
    for (const auto* team : {&level.charactersTeamRed, &level.charactersTeamBlue}) {
        view += " |";
        for (const PlayableCharacter* one : *team) view += one ? Describe(*one) : " gone";
    }
    return view + " | " + GameOverUI::instance()->winnerNameText->text + " | props " + PropsOf(player);
}

bool MatchHarness::Agrees() {
    const std::vector<Device*> present = Present();
    // An empty list counts as agreement, and front() is then never reached.
    return std::ranges::all_of(present, [&](Device* player) { return ViewOf(*player) == ViewOf(*present.front()); });
}

GameController& MatchHarness::Game(Device& player) {
    return *player.With(GameController::instance);
}

LevelController& MatchHarness::Level(Device& player) {
    return *player.With(LevelController::instance);
}

PlayableCharacter& MatchHarness::CharacterOf(Device& owner, int slot, Device& viewer) {
    // The two devices hold different objects for the same player, so the owner's id is read on its
    // own device and then looked up on the viewer's.
    const PlayerRef id = owner.With(NetworkBehaviour::LocalPlayer);
    const NetworkPlayer* player = viewer.With([id] { return GameController::instance()->FindPlayer(id); });
    if (!player) throw std::runtime_error("That player is not in the room.");
    return *player->playerObject.playableCharacters.at(slot);
}

}  // namespace Quorvane::Testing
