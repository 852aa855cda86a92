/*
 * Plays one scenario from seating to settled accounts, and throws at the first broken promise.
 * Play runs the stages in a fixed order: devices join over the scenario's line, get ready, and are
 * stepped frame by frame while departures fall due; then the pay, the account faults and the
 * devices' logs are checked. The departures are used up in order, first by ReadyUp and then by
 * PlayToTheEnd.
 */
#include "sim/simulation.h"

#include "game/game.h"
#include "profile/save/save_manager.h"
#include "session/selected_race_data.h"
#include "sim/settlement.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

// A modest phone's.
constexpr float kFrameSeconds = 1 / 30.f;
constexpr float kJitterShare = 0.2f;
// Scripted players can keep missing each other; a person would give up too.
constexpr int kPatienceTurns = 80;
constexpr float kSecondsToSettle = 12;

void PickTeam(Random& random) {
    const auto& races = GameModeDataSO::Get().races;
    for (int slot = 0; slot < SelectedRaceData::kSlots; ++slot) {
        SelectedRaceData::Instance()->SaveSelectedRace(random.Pick(races), slot, "", "", "", "");
    }
    for (const char* item : {ItemIds::kAbility1, ItemIds::kAbility2, ItemIds::kHealthPotion, ItemIds::kShield}) {
        if (random.Value() < 0.8f) LiveProfile().UnlockItem(item);
    }
}

}  // namespace

// Members are initialised as declared in the class: match reads the mode and seed before chosen is
// moved from, and the later ones read scenario. The complement of the seed keeps random from
// repeating the draws that made the scenario.
Simulation::Simulation(Scenario chosen)
    : match(chosen.mode, chosen.seed),
      scenario(std::move(chosen)),
      random(~scenario.seed),
      accountPlay(match, audit, scenario.account, scenario.seed) {
    match.frameSeconds = kFrameSeconds;
}

void Simulation::Play() {
    SeatPlayers();
    // Needs the players seated, as it sets and notes the purse of each, and must come before the
    // match can pay anything.
    const Settlement settlement(match, audit);
    match.FillRoom();
    ReadyUp();
    PlayToTheEnd();
    match.Run(kSecondsToSettle);
    settlement.Check();
    accountPlay.AfterMatch();
    audit.Check();

    for (const Device* player : match.players) {
        const auto error = std::ranges::find(player->log, LogKind::Exception, &LogEntry::kind);
        if (error != player->log.end()) throw Foul("a device logged \"{}\"", error->message);
    }
}

// The referee watches the match alone, not what its players do after it.
void Simulation::PlayToTheEnd() {
    const Referee referee(match);
    for (auto next = scenario.departures.begin(); !match.HasResult() && !match.WaitsForOpponent(); match.Step()) {
        // Only the next departure is looked at, and at most one is carried out per step, so two
        // that are due together go a frame apart.
        if (next != scenario.departures.end() && IsDue(*next, referee)) {
            Depart(Choose(next->who), next->how);
            ++next;
        } else if (Device* active = referee.Turn() > kPatienceTurns ? match.ActivePlayer() : nullptr) {
            Depart(*active, Departure::How::Quits);
        }
    }
}

// The loop tests last because the number of players is read from the first device, which has to
// exist by then.
void Simulation::SeatPlayers() {
    Medium& medium = match.relay.medium;
    // Jitter is taken out of the delay, not added to it: 0.3 s becomes 0.24 s and 0.06 s of
    // jitter.
    medium.jitter = scenario.delay * kJitterShare;
    medium.delay = scenario.delay - medium.jitter;
    medium.loss = scenario.loss;

    const auto bareLobby = match.install;
    do {
        const bool menu = accountPlay.NeedsMenu(match.players.size());
        // Read as a device is added, so it is set anew for each and put back after the loop.
        match.install = menu ? [] { InstallGame({}); } : bareLobby;
        Device& player = match.AddPlayer();
        player.With([&] { PickTeam(random); });
        if (random.Value() < 0.85f) ScriptedPlayer::UnlockAllWeapons(player);
        if (random.Value() < 0.85f) ScriptedPlayer::UnlockAbilities(player);
        scripts.try_emplace(&player, match, player, random.Bits());
    } while (std::ssize(match.players) < match.players.front()->With(GameModeDataSO::Get).PlayerCount(scenario.mode));
    match.install = bareLobby;
}

void Simulation::ReadyUp() {
    auto& departures = scenario.departures;
    if (departures.empty() || departures.front().when != Departure::When::BeforeReady) return match.ReadyUp();

    const Departure early = departures.front();
    // Taken off the list, or PlayToTheEnd would carry it out a second time.
    departures.erase(departures.begin());
    Device& leaver = Choose(early.who);
    for (Device* player : match.players) {
        if (player != &leaver) match.HandsOf(*player).Tap("Ready");
    }
    match.Run(early.seconds);
    Depart(leaver, early.how);
}

// The turn is a lower bound, and the wait counts from the current turn. InTurn at turn 5 with 3 s
// is due 3 s into turn 5, or, if that turn lasts only 2 s, 3 s into turn 6. AfterShot is not due
// while the current turn has no shot.
bool Simulation::IsDue(const Departure& departure, const Referee& referee) const {
    if (referee.Turn() < departure.turn) return false;
    const auto since = departure.when == Departure::When::AfterShot ? referee.ShotTime() : referee.TurnStart();
    return since && match.Elapsed() >= *since + departure.seconds;
}

// With nobody in that role, as between turns, anyone will do.
Device& Simulation::Choose(Departure::Who who) {
    const std::vector<Device*> present = match.Present();
    for (Device* player : present) {
        if (who == Departure::Who::Master &&
            player->With([] { return GameController::instance()->HasStateAuthority(); }))
            return *player;
        if (who == Departure::Who::Active && player == match.ActivePlayer()) return *player;
    }
    // Anyone matches neither test above and comes straight here.
    return *random.Pick(present);
}

void Simulation::Depart(Device& player, Departure::How how) {
    // One who has dropped plays on, unaware.
    if (how == Departure::How::Drops) return match.Drop(player);
    // Quitting a finished match is skipped, though the caller still counts the departure as done.
    if (MatchHarness::Game(player).IsOver()) return;
    // The script goes first, so that none is left to play for a device that has quit.
    scripts.erase(&player);
    match.Quit(player);
}

}  // namespace Quorvane::Testing
