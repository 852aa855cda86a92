/*
 * Collects the texts given with --relay, then parses them into the relay list of the device's
 * AppSettings; the command line has to be read before Apply runs, as Apply works from what it left
 * in `relays`.
 */
#include "session/relay_options.h"

#include "engine/platform/command_line.h"
#include "engine/scene/app.h"
#include "net/app_settings.h"

namespace Quorvane::Vantrel {

void RelayOptions::AddTo(CommandLine& commandLine) {
    commandLine.AddRepeatable("--relay", relays, "[REGION=]HOST:PORT",
                              "A relay for matches; without a region it serves all (default: 127.0.0.1:8471)");
}

void RelayOptions::Apply() const {
    std::vector<RelayEntry>& entries = Service<AppSettings>().relays;
    for (const std::string& text : relays) {
        const auto entry = RelayEntry::Parse(text);
        if (!entry) throw std::runtime_error(fmt::format("--relay: expected [REGION=]HOST:PORT, not \"{}\"", text));
        entries.push_back(*entry);
    }
    // Looks at the whole list, not just the options, so a relay already in the settings also keeps
    // the local one out.
    if (entries.empty()) entries.push_back({.address = {"127.0.0.1", Relay::kDefaultPort}});
}

}  // namespace Quorvane::Vantrel
