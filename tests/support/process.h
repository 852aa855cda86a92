#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace Quorvane::Testing {

// A child process whose output is collected. One that still runs is killed when this ends.
class Process {
public:
    // The program is sought beside the running one, then on the PATH. `environment` holds extra "NAME=value" entries.
    explicit Process(std::vector<std::string> command, const std::vector<std::string>& environment = {});
    ~Process();

    int Id() const { return id; }
    std::string Output() const;  // stdout and stderr so far
    bool WaitForOutput(std::string_view part, float seconds = 30) const;

    void Signal(int signal) const;
    // Its exit status, or 128 plus the signal that ended it. Nothing when it still runs after `seconds`.
    std::optional<int> Wait(float seconds = 30);

private:
    TempFolder folder;
    int id = 0;
    std::optional<int> status;
};

// Tests `condition` in real time. False when `seconds` ran out first.
bool PollUntil(const std::function<bool()>& condition, float seconds = 30);

// A loopback port that was free for both TCP and UDP a moment ago.
int FreePort();

}  // namespace Quorvane::Testing
