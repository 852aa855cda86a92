/*
 * Runs the server as a child process and holds its caller until the server has printed that it is
 * ready.
 */
#include "support/server_process.h"

#include <csignal>

namespace Quorvane::Testing {

ServerProcess::ServerProcess(std::vector<std::string> options) : command(std::move(options)) {
    // Kept whole in `command`, so that a restart reuses the same folder and ports.
    command.insert(command.begin(), {"vantrel-server", "--data", data.path.string(), "--http-port",
                                     std::to_string(httpPort), "--relay-port", std::to_string(relayPort)});
    Start();
}

void ServerProcess::KillAndRestart() {
    Kill();
    Start();
}

void ServerProcess::Kill() {
    process->Signal(SIGKILL);
    process->Wait();
}

void ServerProcess::Start() {
    process.emplace(command);
    const auto isReady = [this] { return process->WaitForOutput("ready\n", 0); };
    PollUntil([&] { return isReady() || process->Wait(0); });
    // The poll also ends when the process does.
    if (!isReady()) throw std::runtime_error(Output());
}

}  // namespace Quorvane::Testing
