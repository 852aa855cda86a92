#include "engine/platform/host.h"

#include <chrono>
#include <csignal>

#include "base/crash_trace.h"
#include "engine/audio/speakers.h"
#include "engine/content/content.h"
#include "engine/platform/curl_client.h"
#include "engine/platform/helper_web_views.h"
#include "engine/platform/keyring.h"
#include "engine/platform/preference_file.h"
#include "engine/platform/system_browser.h"
#include "engine/render/frame.h"

namespace Quorvane {

using SteadyClock = std::chrono::steady_clock;

constexpr double kSaveIntervalSeconds = 1;
constexpr std::chrono::seconds kLongestFarewell{3};
constexpr const char* kLogName = "log.txt";

Host::Host(const HostOptions& options)
    : profile(options.profile),
      logFile(profile.path / kLogName, options.verbose),
      contentFolder(Content::Locate()),
      window(options.window),
      app(Random::FreshSeed(), DateTime::SystemNow()) {
    // A peer that hangs up, or a file-size limit, is an error to handle and no reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    TraceCrashes(profile.path / kLogName);

    app.onLog.Connect(&logFile, &LogFile::Write);
    app.services.Provide<Content>(std::make_shared<Content>(contentFolder));
    app.services.Provide<Preferences>(std::make_shared<PreferenceFile>(profile.path / "preferences.json"));
    http = static_cast<CurlClient*>(&app.services.Provide<HttpClient>(std::make_shared<CurlClient>()));
    app.services.Provide<CredentialStore>(std::make_shared<Keyring>(canonical(profile.path)));
    app.services.Provide<WebViews>(std::make_shared<HelperWebViews>());
    app.services.Provide<SystemBrowser>(std::make_shared<DesktopBrowser>());
    if (auto speakers = Speakers::Open()) app.services.Provide<Speakers>(std::move(speakers));
    Window::ShareClipboard(app);
    window.Exchange(app);
}

void Host::Run() {
    for (auto last = SteadyClock::now(); !app.IsQuitting();) {
        const auto now = SteadyClock::now();
        RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
    Finish();
}

void Host::RunFrame(float realSeconds, bool paced) {
    // The calendar follows the machine's, also across a suspend; the step adds the frame's length back.
    app.clock.now = DateTime::SystemNow().PlusSeconds(-realSeconds);
    window.Exchange(app);
    app.Step(realSeconds);
    // The frame before is shown only now: a CPU renderer's other threads finish its pixels while this one steps.
    if (std::exchange(drawn, true)) window.Present(paced);
    DrawFrame({.size = Service<Screen>().size});

    if (app.clock.realTime >= nextSave) {
        Service<Preferences>().Save();
        nextSave = app.clock.realTime + kSaveIntervalSeconds;
    }
}

// What is sent on quitting, such as the last cloud save, gets a moment to arrive.
void Host::Finish() {
    app.onQuit.Emit();
    Service<Preferences>().Save();
    for (const auto deadline = SteadyClock::now() + kLongestFarewell;
         http->IsBusy() && SteadyClock::now() < deadline;) {
        http->Poll(20);
    }
    Service<Preferences>().Save();
}

}  // namespace Quorvane
