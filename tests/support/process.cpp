/*
 * Runs child programs for tests, collects their output in a folder and notices when one dies
 * unasked. Each Process puts a Watched into a list behind a lock, and PollUntil has CheckProcesses
 * go through that list before every test of its condition. Signal and Wait mark their own child as
 * expected first, so that only the other children's deaths can fail the wait. Reap alone collects
 * an exit status, and keeps it.
 */
#include "support/process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "base/files.h"
#include "base/text.h"

namespace Quorvane::Testing {
namespace {

constexpr std::size_t kLinesTold = 80;  // a whole crash trace

std::mutex watchedLock;
std::vector<Watched*> watched;

// `si_status` holds the exit status after a normal exit, but the signal's number otherwise: 11
// becomes "ended by SIGSEGV" on Linux for x86 and ARM.
std::string HowItEnded(const siginfo_t& end) {
    if (end.si_code == CLD_EXITED) return fmt::format("exited with status {}", end.si_status);
    const char* name = sigabbrev_np(end.si_status);
    return fmt::format("ended by SIG{}{}", name ? name : std::to_string(end.si_status),
                       end.si_code == CLD_DUMPED ? " and dumped core" : "");
}

std::string LastLines(const std::filesystem::path& file) {
    const std::string text = ReadFile(file).value_or("");
    std::size_t start = text.size();
    for (std::size_t lines = 0; start > 0; --start) {
        // Stops at the 81st line break from the end, so the text starts just after it. A final
        // line break counts as one of them; a last line without one comes on top of the 80.
        if (text[start - 1] == '\n' && ++lines > kLinesTold) break;
    }
    return text.substr(start);
}

}  // namespace

Watched::Watched(int id, std::string name, std::filesystem::path output, std::filesystem::path log)
    : id(id), name(std::move(name)), output(std::move(output)), log(std::move(log)) {
    const std::scoped_lock lock(watchedLock);
    watched.push_back(this);
}

Watched::~Watched() {
    const std::scoped_lock lock(watchedLock);
    std::erase(watched, this);
}

void CheckProcesses() {
    const std::scoped_lock lock(watchedLock);
    for (Watched* child : watched) {
        // Looks without reaping, so that whoever started it still can.
        siginfo_t end{};
        // With WNOHANG, a child that still runs also gives 0, and only the process id left at zero
        // tells it apart. A failed call, as for a child already reaped, is passed over.
        if (child->expected || waitid(P_PID, child->id, &end, WEXITED | WNOHANG | WNOWAIT) != 0 || end.si_pid == 0)
            continue;
        // Set before the throw, so that the next wait does not fail over the same death again.
        child->expected = true;
        std::string told = fmt::format("{} (process {}) {} while the test went on. Its last output:\n{}", child->name,
                                       child->id, HowItEnded(end), LastLines(child->output));
        if (!child->log.empty())
            told += fmt::format("\nThe end of its log, {}:\n{}", child->log.string(), LastLines(child->log));
        throw std::runtime_error(told);
    }
}

Process::Process(std::vector<std::string> command, const std::vector<std::string>& environment, Label label) {
    if (label.name.empty()) label.name = std::filesystem::path(command.front()).filename();
    if (const auto built = ProgramFolder() / command.front(); exists(built)) {
        command.front() = built;
        if (const char* emulator = std::getenv("VANTREL_EMULATOR")) command.insert(command.begin(), emulator);
    }
    // The words end up as `env`, the extra variables, perhaps the emulator, the program and its
    // arguments: {"server", "-v"} with {"A=1"} becomes env A=1 server -v. The test's own
    // environment stays as it is.
    command.insert(command.begin(), environment.begin(), environment.end());
    command.insert(command.begin(), "env");
    std::vector<char*> arguments;
    // These point into the strings of `command`, which must not change from here until the spawn.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    // Shares one open file, and so one write position, with stdout; opened twice, the two would
    // write over each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Gives its error as the result, not in errno. It starts `env`, so a program that cannot be
    // found shows only later, as exit status 127.
    const int error = posix_spawnp(&id, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "posix_spawn");
    // Beside its output, so that a soak's kept folders tell whose output each one is, and which of the kernel's lines
    // are of its processes. `env` hands its process on to the program.
    ReplaceFile(folder / "command", fmt::format("{} (process {}): {}\n", label.name, id, fmt::join(command, " ")));
    watch.emplace(id, std::move(label.name), folder / "output", std::move(label.log));
}

// Whatever else has died, a destructor must not throw: it waits without watching.
Process::~Process() {
    watch.reset();
    kill(id, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Reap() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (status) return;
    // This one cannot be caught or ignored, so the wait after it needs no deadline.
    kill(id, SIGKILL);
    while (!Reap()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

std::string Process::Output() const {
    return ReadFile(folder / "output").value_or("");
}

bool Process::WaitForOutput(std::string_view part, float seconds) const {
    return PollUntil([&] { return Contains(Output(), part); }, seconds);
}

void Process::Signal(int signal) {
    // Before the signal goes out, or a check in between could take the death for a fault.
    watch->expected = true;
    if (!status) kill(id, signal);
}

std::optional<int> Process::Wait(float seconds) {
    const bool expected = std::exchange(watch->expected, true);
    PollUntil([this] { return Reap(); }, seconds);
    // Still running, so it is watched again, unless an earlier Signal had already made its end
    // expected.
    if (!status) watch->expected = expected;
    return status;
}

bool Process::Reap() {
    // Asks no more once the status is known, since the system may give the id to another process.
    // An end by SIGTERM, 15, gives 143.
    if (int raw = 0; !status && waitpid(id, &raw, WNOHANG) == id) {
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return status.has_value();
}

bool PollUntil(const std::function<bool()>& condition, float seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    // The condition is tested before the clock, so it gets one try even with `seconds` at 0.
    while (CheckProcesses(), !condition()) {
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
        // Port 0 lets the system choose for TCP, getsockname writes the choice into `address`, and
        // UDP then tries that same port. If it is taken there, the next round starts again from
        // port 0.
        const bool free =
            bind(tcp, generic, size) == 0 && getsockname(tcp, generic, &size) == 0 && bind(udp, generic, size) == 0;
        close(tcp);
        close(udp);
        if (free) return ntohs(address.sin_port);
    }
}

std::vector<int> ChildrenOf(int parent) {
    std::vector<int> children;
    // Linux lists children under the thread that started them, so every thread's list is read. One
    // that ends meanwhile counts as empty.
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", parent))) {
        const std::string listed = ReadFile(thread.path() / "children").value_or("");
        for (const std::string_view word : Split(listed, ' ')) {
            if (!word.empty()) children.push_back(std::stoi(std::string(word)));
        }
    }
    return children;
}

}  // namespace Quorvane::Testing
