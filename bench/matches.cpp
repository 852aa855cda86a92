/*
 * Looks for leaks by playing one seeded match repeatedly and comparing the second ending with the
 * last. PlayOne counts objects while the devices still exist and reads the memory after they are
 * destroyed; RunMatches keeps the two endings and throws if the last exceeds the second by too
 * much.
 */
#include "matches.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "sim/simulation.h"

namespace Quorvane::Bench {
namespace {

using Testing::Scenario;
using Testing::Simulation;

struct MatchEnd {
    double megabytes = 0;     // resident, once the match and all its devices are gone
    std::size_t objects = 0;  // on all its devices, at its result
};

double ResidentMegabytes() {
    // What the allocator merely holds on to would hide a leak, or fake one.
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    // The first field, the total size, is overwritten by the second, the resident pages: 25600
    // pages of 4096 bytes make 100 MB.
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

MatchEnd PlayOne(std::uint64_t seed) {
    MatchEnd end;
    {
        // The inner scope destroys the simulation before the memory is read below.
        Simulation simulation(Scenario{.seed = seed, .mode = Vantrel::GameName::Jungle_1v1});
        simulation.Play();
        for (Testing::Device* player : simulation.match.players) end.objects += player->app.scenes.ObjectCount();
    }
    end.megabytes = ResidentMegabytes();
    return end;
}

}  // namespace

void RunMatches(const MatchesOptions& options) {
    if (options.matches < 2) throw std::invalid_argument("--matches must be 2 or more");
    MatchEnd second;
    MatchEnd last;
    for (int match = 1; match <= options.matches; ++match) {
        last = PlayOne(options.seed);
        // The first match may also load what then stays for the whole process, so the second is
        // the baseline. With just two matches, second and last are the same and both differences
        // are zero.
        if (match == 2) second = last;
    }
    fmt::print("matches {}: the second ended with {:.1f} MB and {} objects, the last with {:.1f} MB and {} objects\n",
               options.matches, second.megabytes, second.objects, last.megabytes, last.objects);
    if (last.objects != second.objects) throw std::runtime_error("the objects of a match outlive it");
    if (last.megabytes - second.megabytes > options.toleranceMegabytes) {
        throw std::runtime_error(
            fmt::format("{:.1f} MB more than after the second match", last.megabytes - second.megabytes));
    }
}

}  // namespace Quorvane::Bench
