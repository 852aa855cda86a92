/*
 * Turns the command line into the run of one benchmark. Describe registers a subcommand for each,
 * with its options bound to a struct that starts out with the defaults. Parsing fills in the
 * struct of the chosen one and then calls its function, so the benchmark runs inside the parse.
 * What it throws ends up in the handler of main, which prints the message and returns 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "accounts.h"
#include "frame.h"
#include "matches.h"
#include "relay.h"
#include "start.h"
#include "traffic.h"

// Each benchmark has a header and a source file of its own, with a struct of options and a function that runs it
// and prints one line of figures. Only this file knows the command line.
namespace Quorvane::Bench {
namespace {

// Adds a subcommand; `describe` binds its options.
template <class Options>
void Add(CLI::App& program, const char* name, const char* purpose, void (*run)(const Options&), auto describe) {
    // Shared with the callback below, because the parser writes to these fields and the callback
    // reads them after Add has returned.
    const auto options = std::make_shared<Options>();
    CLI::App& command = *program.add_subcommand(name, purpose);
    // Runs while the fields still hold their defaults, which the help text then shows.
    describe(command, *options);
    command.callback([run, options] { run(*options); });
}

void Describe(CLI::App& program) {
    // Exactly one subcommand must be given. The option defaults have to be set before the calls to
    // Add, since a subcommand copies them when it is created.
    program.require_subcommand(1)->option_defaults()->always_capture_default();
    Add(program, "accounts", "Cloud saves against a real server", RunAccounts, [](CLI::App& command, auto& options) {
        // Writes are dealt out by a remainder of the number of players, so zero must not get
        // through.
        command.add_option("--players", options.players, "Players logged in")->check(CLI::PositiveNumber);
        command.add_option("--concurrency", options.concurrency, "Writes under way at once");
        command.add_option("--save-bytes", options.saveBytes, "Size of a save");
        command.add_option("--seconds", options.seconds, "How long they write");
    });
    Add(program, "frame", "Draws a 4v4 match with its HUD", RunFrame, [](CLI::App& command, auto& options) {
        command.add_option("--map", options.map, "A map's name");
        command.add_option("--seconds", options.seconds, "How long to draw");
        // A folder name is also what switches the benchmark from timing to pictures.
        command.add_option("--pictures", options.pictures, "Save the views in this folder instead of timing them");
        command.add_flag("--smash", options.smash, "Break the longest chain of props as the timing starts");
    });
    Add(program, "matches", "Plays matches in a row in one process", RunMatches, [](CLI::App& command, auto& options) {
        // Two is the least, because the last match is compared with the second.
        command.add_option("--matches", options.matches, "How many")->check(CLI::Range(2, 1000));
        command.add_option("--seed", options.seed, "Decides the match, the same for each");
        command.add_option("--tolerance", options.toleranceMegabytes,
                           "Megabytes that the last may hold beyond the second");
    });
    Add(program, "relay", "Match traffic through a real server", RunRelay, [](CLI::App& command, auto& options) {
        // At the upper limits of both options, 400 rooms of 10 seats make 4000 players.
        command.add_option("--rooms", options.rooms, "Sessions under way")->check(CLI::Range(1, 400));
        command.add_option("--seats", options.playersPerRoom, "Players in each")->check(CLI::Range(2, 10));
        command.add_option("--seconds", options.seconds, "How long they play")->check(CLI::PositiveNumber);
    });
    // This one has no options to bind, but Add still wants a function to call.
    Add(program, "start", "Starts the game and loads each map", RunStart, [](CLI::App&, auto&) {});
    Add(program, "traffic", "What a player of a 4v4 sends and receives", RunTraffic,
        [](CLI::App& command, auto& options) {
            command.add_option("--seed", options.seed, "Decides the teams and how they play");
        });
}

}  // namespace
}  // namespace Quorvane::Bench

int main(int argc, char** argv) try {
    CLI::App program("Vantrel's benchmarks");
    Quorvane::Bench::Describe(program);
    // The macro catches the parser's own exceptions and returns their exit code from main, so a
    // mistyped option or a call for help does not reach the handler below.
    CLI11_PARSE(program, argc, argv);
} catch (const std::exception& failure) {
    fmt::print(stderr, "vantrel-bench: {}\n", failure.what());
    return 1;
}
