/*
 * Runs the account service over HTTP or HTTPS and the relay over UDP in one process until SIGTERM
 * or SIGINT. After parsing, the stop signals are blocked, the services are constructed, and the
 * main thread sleeps in sigwait while their threads serve. Leaving Serve destroys the services in
 * reverse order. A startup failure is printed to stderr and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>

#include <csignal>
#include <filesystem>

#include "base/crash_trace.h"
#include "relay/relay_service.h"
#include "services/service_host.h"
#include "services/web_server.h"

namespace Quorvane::Vantrel {
namespace {

struct Options {
    std::string dataFolder;
    std::string address = "127.0.0.1";
    std::uint16_t httpPort = 8470;
    std::uint16_t relayPort = Relay::kDefaultPort;
    std::string titleId = AccountSettings().titleId;
    std::string certificateFile;
    std::string keyFile;
    bool insecure = false;
    std::string smtpUrl;
    std::string mailSender = "noreply@vantrel.localhost";
    std::string publicUrl;
};

void Describe(CLI::App& program, Options& options) {
    // Applies to options added after it, so it comes first; the help then shows their defaults.
    program.option_defaults()->always_capture_default();
    program.add_option("--data", options.dataFolder, "Folder for the accounts")->required();
    program.add_option("--bind", options.address, "Address to listen on; 0.0.0.0 lets other machines in");
    program.add_option("--http-port", options.httpPort, "TCP port of the account service");
    program.add_option("--relay-port", options.relayPort, "UDP port of the relay");
    program.add_option("--title-id", options.titleId, "The title ID that clients must name");
    auto* certificate = program.add_option("--tls-cert", options.certificateFile, "Certificate chain (PEM), for HTTPS");
    // Each of the two needs the other, so giving just one is a parse error, and an empty keyFile
    // alone tells that HTTPS is off.
    certificate->needs(program.add_option("--tls-key", options.keyFile, "Its private key (PEM)")->needs(certificate));
    program.add_flag("--insecure", options.insecure, "Allow plain HTTP beyond loopback");
    program
        .add_option("--smtp", options.smtpUrl, "smtp[s]://[user:password@]host[:port] for verification and recovery")
        ->envname("VANTREL_SMTP");
    program.add_option("--mail-from", options.mailSender, "Sender of that mail");
    program.add_option("--public-url", options.publicUrl, "Where links in mail lead, if not to the bound address");
}

// With the defaults, links lead by http to the loopback address at port 8470; a given public URL
// replaces scheme, address and port together.
MailSettings MailSettingsOf(const Options& options) {
    const char* scheme = options.keyFile.empty() ? "http" : "https";
    std::string url = options.publicUrl;
    if (url.empty()) url = fmt::format("{}://{}:{}", scheme, options.address, options.httpPort);
    if (url.ends_with('/')) url.pop_back();

    if (!options.smtpUrl.empty()) return {SmtpMailer(options.smtpUrl, options.mailSender), true, url};
    return {FolderMailer(std::filesystem::path(options.dataFolder) / "mail", options.mailSender), false, url};
}

// Call before any thread starts, so that none of them takes these signals.
sigset_t BlockStopSignals() {
    // Threads inherit the mask, and sigwait needs the signals blocked to collect them.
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
    // Writing to a connection that the peer has closed then fails with an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    TraceCrashes();  // into its output, which is its log
    // Handing memory back to the kernel after every request would cost a third of the throughput.
    mallopt(M_TRIM_THRESHOLD, 4 << 20);

    // Constructed before the web server, which uses its router, and therefore destroyed after it.
    const ServiceHost services(
        {.dataFolder = options.dataFolder, .accounts = {options.titleId, MailSettingsOf(options)}});
    const WebServer web(services.context.router, {options.address, options.httpPort, options.certificateFile,
                                                  options.keyFile, options.insecure});
    const Relay::RelayService relay({options.address, options.relayPort});

    fmt::print("ready\n");
    // A piped stdout is buffered, and without the flush the line could sit there while sigwait
    // blocks.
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
    // Returns from main by itself on a parse error or a request for help, with CLI11's exit code.
    CLI11_PARSE(program, argc, argv);
    Serve(options);
} catch (const std::exception& failure) {
    fmt::print(stderr, "vantrel-server: {}\n", failure.what());
    return 1;
}
