#pragma once

#include "base/log_file.h"
#include "engine/platform/profile_folder.h"
#include "engine/platform/window.h"
#include "engine/scene/app.h"

namespace Quorvane {

class CurlClient;

struct HostOptions {
    std::string profile;
    WindowOptions window;
    bool verbose = false;
};

// Runs an `App` as a real program: in a window, on the wall clock, with the platform's services.
// Its `App` is the current one for as long as it lives.
class Host {
public:
    // Throws, in one plain line, when the program cannot start.
    explicit Host(const HostOptions& options);

    // Runs frames until the app quits.
    void Run();
    void RunFrame(float realSeconds, bool paced = true);

    App& GetApp() { return app; }
    Window& GetWindow() { return window; }
    const std::filesystem::path& ProfilePath() const { return profile.path; }

private:
    void Finish();

    ProfileFolder profile;
    LogFile logFile;
    std::string contentFolder;
    Window window;
    App app;
    App::Scope scope{app};
    CurlClient* http = nullptr;
    double nextSave = 0;
    bool drawn = false;
};

}  // namespace Quorvane
