/*
 * Plays one simulated match per seed, prints a line for each that fails, or for passing ones too
 * when verbose, and ends with a summary. The seed decides the scenario, so giving a printed seed
 * to --seed plays the same scenario again. An exception out of Play counts as a failure, and the
 * next seed still runs.
 */
#include <CLI/CLI.hpp>

#include <ctime>

#include "sim/simulation.h"

using namespace Quorvane::Testing;

int main(int argc, char** argv) {
    std::uint64_t firstSeed = 1;
    int matches = 1;
    bool verbose = false;
    CLI::App program(
        "Plays whole matches in virtual time over a bad line, and checks that none stalls, splits or pays wrongly.");
    program.add_option("--seed", firstSeed, "The first match's seed; each further one has the next")
        ->capture_default_str();
    program.add_option("--matches", matches, "How many to play")->capture_default_str()->check(CLI::PositiveNumber);
    program.add_flag("--verbose", verbose, "Also list the matches that pass; VANTREL_LOG=1 shows the devices' logs");
    CLI11_PARSE(program, argc, argv);

    int failed = 0;
    int accountFaults = 0;
    double gameSeconds = 0;
    // Seed 5 with 3 matches plays seeds 5, 6 and 7.
    for (std::uint64_t seed = firstSeed; seed < firstSeed + matches; ++seed) {
        const Scenario scenario = Scenario::FromSeed(seed);
        // Made outside the try, so that its elapsed time and faults can still be read once Play
        // has thrown.
        Simulation simulation(scenario);
        try {
            simulation.Play();
            if (verbose)
                fmt::print("seed {} passed in {:.0f} s with {} account faults ({})\n", seed, simulation.match.Elapsed(),
                           simulation.AccountFaultsInjected(), scenario.Describe());
        } catch (const std::exception& foul) {
            fmt::print("seed {} FAILED at {:.1f} s: {} ({})\n", seed, simulation.match.Elapsed(), foul.what(),
                       scenario.Describe());
            ++failed;
        }
        accountFaults += simulation.AccountFaultsInjected();
        std::fflush(stdout);
        gameSeconds += simulation.match.Elapsed();
    }
    // Processor time, not time on the wall: 600 game seconds in 20 core seconds print as
    // speed=30.0.
    const double coreSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    fmt::print("matches={} failed={} speed={:.1f} account_faults={}\n", matches, failed, gameSeconds / coreSeconds,
               accountFaults);
    return failed > 0;
}
