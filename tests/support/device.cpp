#include "support/device.h"

#include <cstdlib>

#include "base/files.h"
#include "base/text.h"
#include "engine/content/content.h"
#include "engine/platform/window.h"
#include "engine/render/frame.h"
#include "wallet/wallet_settings.h"

namespace Quorvane::Testing {
namespace {

// Assets never change, so every test of a run can share them.
std::shared_ptr<Content> SharedContent() {
    static const auto content = std::make_shared<Content>(Content::Locate());
    return content;
}

// Never closed, because the shared assets keep what they uploaded until the process ends.
void EnsureGraphics() {
    [[gnu::used]] static const Window* const window = new Window({.size = {16, 16}, .offscreen = true});
}

}  // namespace

Device::Device(std::uint64_t seed, DateTime now, std::shared_ptr<Preferences> preferences)
    : preferences(preferences ? std::move(preferences) : std::make_shared<Preferences>()), app(seed, now) {
    const App::Scope scope(app);
    // The handler keeps `this`, so a Device must stay where it was built. `log` is declared before
    // `app` and is therefore destroyed after it, so it can still take entries while the app is
    // torn down.
    app.onLog.Connect([this, seed, echo = std::getenv("VANTREL_LOG") != nullptr](const LogEntry& entry) {
        if (echo) fmt::print(stderr, "[{} at {:.2f}] {}\n", seed, app.clock.realTime, entry.message);
        log.push_back(entry);
    });

    const auto memoryHttp = std::make_shared<MemoryHttp>();
    http = memoryHttp.get();
    app.services.Provide<HttpClient>(memoryHttp);
    // Without `this->` the name would mean the parameter, which the initialiser list has already
    // moved from.
    app.services.Provide<Preferences>(this->preferences);
    app.services.Provide<Content>(SharedContent());
    app.services.Provide<CredentialStore>(credentials);
    app.services.Provide<SystemBrowser>(browser);
    app.services.Provide<WebViews>(walletPage);
    Service<WalletSettings>() = WalletSettings::ForSandbox("http://server.test");
    Service<WalletSettings>().pagePort = 0;  // tests run side by side
}

bool Device::Logged(std::string_view part) const {
    return std::ranges::any_of(log, [&](const LogEntry& entry) { return Contains(entry.message, part); });
}

Bitmap Device::TakePicture() {
    // The offscreen window has to exist before a frame can be captured. It is made on the first
    // picture, so tests that take none do without it.
    EnsureGraphics();
    return With(CaptureFrame);
}

Bitmap Device::TakeWorldPicture(Int2 size) {
    EnsureGraphics();
    return With([size] { return CaptureWorld(size); });
}

void Device::SavePicture(const std::string& name) {
    KeepPicture(TakePicture(), name);
}

void KeepPicture(const Bitmap& picture, const std::string& name) {
    const char* folder = std::getenv("VANTREL_PICTURES");
    const auto path = (folder ? folder : ProgramFolder().parent_path() / "pictures") / (name + ".png");
    // A name may contain folders, as "covered/Lobby_1600x720" does, so the parent is created for
    // each picture.
    create_directories(path.parent_path());
    if (!picture.SavePng(path)) throw std::runtime_error("Could not write " + path.string());
}

}  // namespace Quorvane::Testing
