#pragma once

#include "support/process.h"

namespace Quorvane::Testing {

// The real vantrel-server, on free loopback ports and with a data folder of its own.
class ServerProcess {
public:
    // Returns once it is ready. Throws, with its output, when it ends instead.
    explicit ServerProcess(std::vector<std::string> options = {});

    // Ends it with SIGKILL, and starts it again on the same data and ports.
    void KillAndRestart();
    // The same in two steps, for an outage that lasts.
    void Kill();
    void Restart() { Start(); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(httpPort); }
    int Id() const { return process->Id(); }
    std::string Output() const { return process->Output(); }

    const TempFolder data;
    const int httpPort = FreePort();
    const int relayPort = FreePort();

private:
    void Start();

    std::vector<std::string> command;
    std::optional<Process> process;
};

}  // namespace Quorvane::Testing
