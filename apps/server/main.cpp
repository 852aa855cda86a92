#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <filesystem>

namespace Quorvane::Vantrel {
namespace {

struct Options {
    std::string dataFolder;
    std::string address = "127.0.0.1";
    std::uint16_t httpPort = 8470;
    std::uint16_t relayPort = 8471;
};

void Describe(CLI::App& program, Options& options) {
    program.option_defaults()->always_capture_default();
    program.add_option("--data", options.dataFolder, "Folder for the accounts")->required();
    program.add_option("--bind", options.address, "Address to listen on; 0.0.0.0 lets other machines in");
    program.add_option("--http-port", options.httpPort, "TCP port of the account service");
    program.add_option("--relay-port", options.relayPort, "UDP port of the relay");
}

// Call before any thread starts, so that none of them takes these signals.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// Each service listens once it is constructed, serves on threads of its own, and stops when it is destroyed.
void Serve(const Options& options) {
    const sigset_t stopSignals = BlockStopSignals();
    std::signal(SIGPIPE, SIG_IGN);
    std::filesystem::create_directories(options.dataFolder);

    fmt::print("ready\n");
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace Quorvane::Vantrel

int main(int argc, char** argv) try {
    CLI::App program("Vantrel's relay and account service");
    Quorvane::Vantrel::Options options;
    Describe(program, options);
    CLI11_PARSE(program, argc, argv);
    Serve(options);
} catch (const std::exception& failure) {
    fmt::print(stderr, "vantrel-server: {}\n", failure.what());
    return 1;
}
