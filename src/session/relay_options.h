#pragma once

#include <string>
#include <vector>

namespace Quorvane {
class CommandLine;
}

namespace Quorvane::Vantrel {

// What the command line can say about the relays.
struct RelayOptions {
    void AddTo(CommandLine& commandLine);
    // Gives the current device these relays, or the local server's if it would otherwise have none.
    // Throws, in one plain line, for an entry that cannot be read.
    void Apply() const;

    std::vector<std::string> relays;  // each "[REGION=]HOST:PORT"
};

}  // namespace Quorvane::Vantrel
