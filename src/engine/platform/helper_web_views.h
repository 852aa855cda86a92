#pragma once

#include <filesystem>

#include "base/files.h"
#include "engine/platform/web_view.h"

namespace Quorvane {

// The real web views. Each is a process of its own, because the browser engine is slow to link, stalls whichever main
// loop it lives in, and may crash.
class HelperWebViews final : public WebViews {
public:
    explicit HelperWebViews(std::filesystem::path program = ProgramFolder() / "vantrel-webview")
        : program(std::move(program)) {}

    std::unique_ptr<WebView> Open(const WebViewOptions& options) override;

private:
    std::filesystem::path program;
};

}  // namespace Quorvane
