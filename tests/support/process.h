#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace Quorvane::Testing {

// A child of the test that ought to live until the test signals it or waits for it. While it is watched, every wait
// (`PollUntil` and all that is built on it) fails at once when it has ended otherwise, by a signal or an exit: the
// failure names it, how it ended, and the last lines of its output and its log, whichever test step was waiting.
class Watched {
public:
    Watched(int id, std::string name, std::filesystem::path output, std::filesystem::path log = {});
    Watched(const Watched&) = delete;
    ~Watched();

    // Whether its end would be no fault now: the test has asked for it, or is waiting for it.
    bool expected = false;

private:
    friend void CheckProcesses();

    int id;
    std::string name;
    std::filesystem::path output, log;
};

// Throws as described for `Watched` when one of them has ended, and tells of each death once.
void CheckProcesses();

// A child process whose output is collected. One that still runs is killed when this ends.
class Process {
public:
    // Names it in failures, and gives the file that it logs to, if not its output.
    struct Label {
        std::string name;
        std::filesystem::path log;
    };

    // The program is sought beside the running one, then on the PATH. `environment` holds extra "NAME=value" entries.
    // It is watched until it is signalled or waited for.
    explicit Process(std::vector<std::string> command, const std::vector<std::string>& environment = {},
                     Label label = {});
    ~Process();

    int Id() const { return id; }
    std::string Output() const;  // stdout and stderr so far
    bool WaitForOutput(std::string_view part, float seconds = 30) const;

    void Signal(int signal);
    // Its exit status, or 128 plus the signal that ended it. Nothing when it still runs after `seconds`.
    std::optional<int> Wait(float seconds = 30);

private:
    bool Reap();

    TempFolder folder;
    int id = 0;
    std::optional<Watched> watch;
    std::optional<int> status;
};

// Tests `condition` in real time. False when `seconds` ran out first. Checks the watched processes all the while.
bool PollUntil(const std::function<bool()>& condition, float seconds = 30);

// A loopback port that was free for both TCP and UDP a moment ago.
int FreePort();

// The processes that `parent` has started and that have not yet been reaped.
std::vector<int> ChildrenOf(int parent);

}  // namespace Quorvane::Testing
