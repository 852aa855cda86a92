/*
 * Derives a match's mode, line, departures and account faults from one seed, drawing from a single
 * Random in a fixed order. A draw added or moved changes what is drawn after it, and so what known
 * seeds stand for. FromSeed hands PickDeparture the turn of the departure before, which keeps them
 * in order.
 */
#include "sim/scenario.h"

#include <fmt/core.h>

#include "base/enum_names.h"
#include "base/random.h"

namespace Quorvane::Testing {
namespace {

using enum Vantrel::GameName;

constexpr std::array kModes{Jungle_1v1, Frozen_1v1, Urban_1v1, Jungle_4v4, Frozen_4v4, Urban_4v4};
constexpr float kLongestDelay = 0.3f;
constexpr float kWorstLoss = 0.1f;

Departure PickDeparture(Random& random, int afterTurn) {
    using enum Departure::When;
    // Repeated entries are weights: of nine, BeforeReady has one, Starting two, InTurn and
    // AfterShot three each.
    constexpr std::array kFirstMoments{BeforeReady, Starting,  Starting,  InTurn,   InTurn,
                                       InTurn,      AfterShot, AfterShot, AfterShot};
    constexpr std::array kLaterMoments{InTurn, AfterShot};
    // Seconds, indexed by Departure::When, so the order must follow the enum's.
    constexpr float kLongestWait[] = {6, 20, 12, 5};

    const auto whos = EnumValues<Departure::Who>();
    Departure departure{random.Pick(whos), random.Value() < 0.6f ? Departure::How::Drops : Departure::How::Quits};
    departure.when = afterTurn == 0 ? random.Pick(kFirstMoments) : random.Pick(kLaterMoments);
    // BeforeReady and Starting come ahead of the turns and take 0. Otherwise a draw of 3 after
    // turn 4 gives turn 7, and a draw of 0 at the start is raised to turn 1.
    departure.turn = departure.when < InTurn ? 0 : std::max(1, afterTurn + random.Range(0, 12));
    // Squared, so that the instants right after an event are tried most.
    departure.seconds = kLongestWait[static_cast<int>(departure.when)] * std::pow(random.Value(), 2.f);
    return departure;
}

}  // namespace

Scenario Scenario::FromSeed(std::uint64_t seed) {
    Random random(seed);
    Scenario scenario{seed, random.Pick(kModes)};
    // Half of all matches have the worst line that is promised.
    const bool worst = random.Value() < 0.5f;
    scenario.delay = worst ? kLongestDelay : random.Range(0.f, kLongestDelay);
    scenario.loss = worst ? kWorstLoss : random.Range(0.f, kWorstLoss);

    // In a 1v1 the bool becomes the count, so one player leaves or none.
    const int count = Vantrel::Follows4v4Rules(scenario.mode) ? random.Range(0, 5) : random.Value() < 0.6f;
    for (int turn = 0; std::ssize(scenario.departures) < count;) {
        // At least 1 even after a departure at turn 0, so that the next is picked from the later
        // moments and only the first can precede the turns.
        turn = std::max(1, scenario.departures.emplace_back(PickDeparture(random, turn)).turn);
    }
    // Drawn last, so that what the seed decides of the match itself is as it was before.
    scenario.account = AccountFaults::Pick(random);
    return scenario;
}

std::string Scenario::Describe() const {
    std::string text = fmt::format("{}, {:.0f} ms, {:.0f} % lost", EnumName(mode), delay * 1000, loss * 100);
    for (const Departure& departure : departures) {
        text += fmt::format("; {} {} {} turn {} +{:.1f} s", EnumName(departure.who), EnumName(departure.how),
                            EnumName(departure.when), departure.turn, departure.seconds);
    }
    return text + account.Describe();
}

}  // namespace Quorvane::Testing
