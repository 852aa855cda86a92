/*
 * Times the way to the login screen and then the loading of each match scene. RunStart builds a
 * host on a temporary profile, provides the transport, installs the game and lets RunUntil run
 * frames until a condition holds. The login time comes from the kernel's records, because the
 * process began before any code here could read a clock; the scenes are timed with a steady clock,
 * and the slowest one is printed.
 */
#include "start.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/platform/host.h"
#include "game/game.h"
#include "relay/enet_transport.h"
#include "support/temp_folder.h"

namespace Quorvane::Bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::array kMatchScenes{"Jungle_4v4", "Frozen_4v4", "Urban_4v4"};
constexpr int kPatienceFrames = 2000;

// Seconds since this process began, from the kernel's record of its start.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    const std::string line{std::istreambuf_iterator<char>(stat), {}};
    // The name in brackets may hold spaces; the start time is the 20th field after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 19; ++skipped) fields >> field;
    double startTicks = 0;
    fields >> startTicks;
    std::ifstream uptime("/proc/uptime");
    double uptimeSeconds = 0;
    uptime >> uptimeSeconds;
    // With an uptime of 5000.5 s and a start at tick 499800, at 100 ticks a second, the process is
    // 2.5 s old.
    return uptimeSeconds - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// Runs frames until `done` holds after one has been drawn.
void RunUntil(Host& host, const char* what, const std::function<bool()>& done) {
    // At 1/60 s a frame this allows about 33 s of game time before the wait ends in an exception.
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        host.RunFrame(1.0f / 60, false);
        if (done()) return;
    }
    throw std::runtime_error(fmt::format("{} never appeared", what));
}

bool IsShown(const App& app, std::string_view name) {
    const Object* object = app.scenes.Find(name);
    return object && object->IsShown();
}

}  // namespace

void RunStart(const StartOptions& /*options*/) {
    // Declared before the host, so that the folder outlives it.
    const Testing::TempFolder profile;
    Host host({.profile = profile.path.string(), .window = {.title = "Vantrel", .offscreen = true}});
    App& app = host.GetApp();
    app.services.Provide<Relay::Transport>(Relay::OpenUdpClient());
    Vantrel::InstallGame({});
    RunUntil(host, "the login screen", [&] { return IsShown(app, "LoginForm"); });
    const double loginSeconds = SecondsSinceProcessStart();

    double slowestLoad = 0;
    for (const char* scene : kMatchScenes) {
        const auto start = SteadyClock::now();
        app.scenes.Load(scene);
        // Both conditions are needed: the scene's name alone could match while loading still goes
        // on.
        RunUntil(host, scene, [&] { return app.scenes.ActiveName() == scene && !app.scenes.IsLoading(); });
        slowestLoad = std::max(slowestLoad, SecondsSince(start));
    }
    fmt::print("login_s={:.2f} match_load_s={:.2f}\n", loginSeconds, slowestLoad);
}

}  // namespace Quorvane::Bench
