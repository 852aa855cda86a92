#include "support/process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "base/files.h"
#include "base/text.h"

namespace Quorvane::Testing {

Process::Process(std::vector<std::string> command, const std::vector<std::string>& environment) {
    if (const auto built = ProgramFolder() / command.front(); exists(built)) {
        command.front() = built;
        if (const char* emulator = std::getenv("VANTREL_EMULATOR")) command.insert(command.begin(), emulator);
    }
    command.insert(command.begin(), environment.begin(), environment.end());
    command.insert(command.begin(), "env");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "posix_spawn");
}

Process::~Process() {
    Signal(SIGTERM);
    if (Wait(5)) return;
    Signal(SIGKILL);
    Wait();
}

std::string Process::Output() const {
    return ReadFile(folder / "output").value_or("");
}

bool Process::WaitForOutput(std::string_view part, float seconds) const {
    return PollUntil([&] { return Contains(Output(), part); }, seconds);
}

void Process::Signal(int signal) const {
    if (!status) kill(id, signal);
}

std::optional<int> Process::Wait(float seconds) {
    const auto ended = [this] {
        if (int raw = 0; !status && waitpid(id, &raw, WNOHANG) == id) {
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        }
        return status.has_value();
    };
    PollUntil(ended, seconds);
    return status;
}

bool PollUntil(const std::function<bool()>& condition, float seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

int FreePort() {
    while (true) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        const int tcp = socket(AF_INET, SOCK_STREAM, 0), udp = socket(AF_INET, SOCK_DGRAM, 0);
        const bool free =
            bind(tcp, generic, size) == 0 && getsockname(tcp, generic, &size) == 0 && bind(udp, generic, size) == 0;
        close(tcp);
        close(udp);
        if (free) return ntohs(address.sin_port);
    }
}

}  // namespace Quorvane::Testing
