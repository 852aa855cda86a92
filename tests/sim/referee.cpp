#include "sim/referee.h"

#include <fmt/ranges.h>

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

constexpr double kLongestStall = 60;
// News takes time to travel, so devices agree on a turn's start if each shows one and the same thing within this long.
constexpr double kHearingSeconds = 3;
// A turn reaches its owner later than the master's timer starts.
constexpr double kTimerSlack = 3;

std::string NameOf(const PlayableCharacter* character) {
    const NetworkPlayer* owner = character ? GameController::instance()->FindPlayer(character->playerID) : nullptr;
    return owner ? fmt::format("{}{}", character->NickName.Get(), owner->playerObject.SlotOf(*character)) : "-";
}

std::string Listed(const LevelController::Characters& team) {
    std::string names;
    for (const PlayableCharacter* character : team) names += NameOf(character) + " ";
    return names;
}

}  // namespace

Referee::Referee(MatchHarness& match) : match(match), turn{.start = match.Elapsed()} {
    match.onStep.Connect(this, [this](float) { Observe(); });
    for (Device* player : match.players) {
        NetworkRunner* runner = player->With(NetworkBehaviour::Runner);
        if (runner) runner->onPlayerLeft.Connect(this, [this, player](NetworkRunner&, PlayerRef) { SeeOff(*player); });
    }
}

void Referee::Observe() {
    present = match.Present();
    if (match.HasResult()) return;
    if (match.Elapsed() - turn.start > kLongestStall)
        throw Foul("nothing followed turn {} within a minute", turn.number);
    ForgetUnheardTurn();

    const bool hearing = IsHearing();
    if (!hearing && !turn.testimonies.empty()) CheckAgreement();
    for (Device* player : present) {
        const App::Scope scope(player->app);
        if (player != turn.witness && LevelController::instance()->turnNumber >= turn.number) turn.heard = true;
        if (LevelController::instance()->turnNumber > turn.number) BeginTurn(*player);
        if (LevelController::instance()->turnNumber < turn.number) continue;
        WatchOwner(*player);
        if (hearing) Testify(*player);
    }
}

// A master that goes straight after giving a turn may take the only word of it along; those who remain give that
// turn again, to whoever is due by the lists as they now stand. Still on the clock since the turn that was lost.
void Referee::ForgetUnheardTurn() {
    if (turn.heard || !turn.witness || std::ranges::count(present, turn.witness) > 0) return;
    const double lostAt = turn.start;
    turn = previous;
    turn.start = lostAt;
    std::ranges::copy(previousCursors, cursors);
}

bool Referee::IsHearing() const {
    return turn.number > 0 && match.Elapsed() - turn.start < kHearingSeconds;
}

// A leaver's characters go with it, perhaps in the very frame that brought their death, which counts as shown.
void Referee::SeeOff(Device& player) {
    if (IsHearing() && turn.testimonies.contains(&player)) Testify(player);
}

void Referee::BeginTurn(Device& witness) {
    const LevelController& level = MatchHarness::Level(witness);
    if (level.turnNumber != turn.number + 1)
        throw Foul("turn {} followed turn {}", level.turnNumber.Get(), turn.number);
    if (turn.owner && turn.timesGiven == 0 && std::ranges::count(present, turn.owner) > 0) {
        throw Foul("turn {} never reached its player", turn.number);
    }
    previous = std::exchange(turn, {.number = level.turnNumber, .start = match.Elapsed(), .witness = &witness});
    std::ranges::copy(cursors, previousCursors);
    CheckOrder(level);
}

// The rules once more, in other words. Red and blue alternate, and each side goes round its living characters.
void Referee::CheckOrder(const LevelController& level) {
    const int side = (turn.number - 1) % 2;
    const LevelController::Characters* teams[] = {&level.charactersTeamRed, &level.charactersTeamBlue};
    for (const int team : {0, 1}) {
        if (cursors[team] >= teams[team]->Count()) cursors[team] = 0;
    }
    const PlayableCharacter* due = (*teams[side])[cursors[side]];
    // News can come in a bunch: the turn, and the fall of the one it went to, which has taken it off its list since.
    const PlayableCharacter* active = level.activePlayableCharacter;
    const bool hasFallenSince = active && active->HasDied() && !teams[side]->Contains(active);
    if (active != due && !hasFallenSince) {
        throw Foul("turn {} went to {}, not to {}", turn.number, NameOf(level.activePlayableCharacter), NameOf(due));
    }
    // A 4v4 side moves on after its own turn; in a 1v1 both do after blue's.
    for (const int team : {0, 1}) cursors[team] += Follows4v4Rules(match.mode) ? team == side : side == 1;
}

void Referee::WatchOwner(Device& player) {
    const LevelController& level = *LevelController::instance();
    const PlayableCharacter* active = level.activePlayableCharacter;
    if (!active || !active->HasStateAuthority()) return;
    turn.owner = &player;
    if (active->turnPhase == TurnPhase::Action && !turn.shotTime) turn.shotTime = match.Elapsed();

    const bool hadIt = std::exchange(turn.ownerHasIt, active->HasTurn());
    if (turn.ownerHasIt && !hadIt && ++turn.timesGiven > 1) throw Foul("turn {} was given twice", turn.number);
    if (active->HasDied()) turn.timesGiven = 1;

    const bool hasCause = turn.shotTime || active->HasDied() || GameController::instance()->IsOver() ||
                          match.Elapsed() - turn.start > level.TurnTime - kTimerSlack;
    if (hadIt && !turn.ownerHasIt && !hasCause) throw Foul("turn {} was taken from its player", turn.number);
}

void Referee::Testify(Device& player) {
    Testimony& testimony = turn.testimonies[&player];
    const LevelController& level = *LevelController::instance();
    testimony["the order"].insert(fmt::format("{}| {}| {}", Listed(level.charactersTeamRed),
                                              Listed(level.charactersTeamBlue), NameOf(level.activePlayableCharacter)));
    for (const NetworkPlayer* owner : GameController::instance()->players) {
        if (!owner) continue;
        for (const PlayableCharacter* character : owner->playerObject.playableCharacters) {
            if (!character) continue;
            const PlayableCharacterData& data = *character->playableCharacterData;
            testimony[NameOf(character)].insert(
                character->HasDied() ? "dead"
                                     : fmt::format("{}+{}", data.CurrentHealth.Get(), data.CurrentShield.Get()));
        }
    }
}

void Referee::CheckAgreement() {
    auto testimonies = std::exchange(turn.testimonies, {});
    std::erase_if(testimonies, [this](const auto& entry) { return std::ranges::count(present, entry.first) == 0; });

    std::map<std::string, std::vector<std::set<std::string>>> bySubject;
    for (const auto& [player, testimony] : testimonies) {
        for (const auto& [subject, values] : testimony) bySubject[subject].push_back(values);
    }
    for (const auto& [subject, accounts] : bySubject) {
        const auto isShared = [&all = accounts](const std::string& value) {
            return std::ranges::all_of(all, [&](const auto& values) { return values.contains(value); });
        };
        if (std::ranges::none_of(accounts.front(), isShared))
            throw Foul("at turn {} the devices differ on {}: {}", turn.number, subject, accounts);
    }
}

}  // namespace Quorvane::Testing
