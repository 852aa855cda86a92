#pragma once

#include "engine/platform/bitmap.h"
#include "engine/platform/preferences.h"
#include "engine/scene/app.h"
#include "support/memory_http.h"
#include "support/memory_platform.h"
#include "support/wallet_page.h"

namespace Quorvane::Testing {

// A headless `App` with the game's real content and in-memory platform services.
// Set VANTREL_LOG=1 to see every device's log in the terminal.
class Device {
public:
    // Pass another device's preferences to play "the same phone, started again".
    Device(std::uint64_t seed, DateTime now, std::shared_ptr<Preferences> preferences);

    // Runs `action` with this as the current device, and gives its result.
    decltype(auto) With(auto&& action) {
        const App::Scope scope(app);
        return action();
    }

    bool Logged(std::string_view part) const;

    // Draws the screen as it is now, without a display.
    Bitmap TakePicture();
    // Draws the world alone, as if the screen had that size.
    Bitmap TakeWorldPicture(Int2 size);
    // Keeps it as build/<preset>/pictures/<name>.png, for people to look at.
    void SavePicture(const std::string& name);

    std::vector<LogEntry> log;
    const std::shared_ptr<Preferences> preferences;
    App app;
    MemoryHttp* http = nullptr;
    // For "the same phone, started again", copy another device's entries.
    const std::shared_ptr<MemoryCredentials> credentials = std::make_shared<MemoryCredentials>();
    const std::shared_ptr<MemoryBrowser> browser = std::make_shared<MemoryBrowser>();
    const std::shared_ptr<WalletPage> walletPage = std::make_shared<WalletPage>();
};

// Writes build/<preset>/pictures/<name>.png, or into the folder that VANTREL_PICTURES names.
void KeepPicture(const Bitmap& picture, const std::string& name);

}  // namespace Quorvane::Testing
