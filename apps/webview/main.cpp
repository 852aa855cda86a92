// The browser behind a web view. A game starts it and talks to it as engine/platform/web_view_link.h describes.

#include <fcntl.h>
#include <glib-unix.h>

#include "engine/platform/web_view.h"
#include "webview/browser.h"
#include "webview/page_input.h"

namespace Quorvane {
namespace {

class Helper {
public:
    bool IsLinked() const { return link.IsOpen(); }

    void Run() {
        if (!gtk_init_check(nullptr, nullptr)) {
            return link.Send("error", WebView::kBrowserStopped, "The web view found no display");
        }
        surface.emplace(link);
        g_unix_fd_add(WebViewLink::kHelperSocket, GIOCondition(G_IO_IN | G_IO_HUP), OnReadable, this);
        gtk_main();
    }

private:
    static gboolean OnReadable(int, GIOCondition, gpointer self) {
        auto& helper = *static_cast<Helper*>(self);
        for (const auto& message : helper.link.Receive()) helper.Obey(message);
        if (!helper.IsLinked()) gtk_main_quit();
        return helper.IsLinked();
    }

    void Obey(const WebViewLink::Message& message) {
        const std::string& name = message.Name();
        if (name == "open") {
            browser.emplace(
                link, *surface,
                WebViewOptions{message.Text(0), message.Text(1), message.Number(2) != 0, message.Number(3) != 0});
            input.emplace(*browser);
        }
        if (!browser) return;

        const Vec2 pair(message.Number(0), message.Number(1));
        if (name == "load") browser->Load(message.Text(0), message.Text(1));
        if (name == "size") browser->Resize(Int2(pair), message.Number(2));
        if (name == "taken") surface->PictureTaken();
        if (name == "tap") input->Tap(pair);
        if (name == "scroll") input->Scroll(pair, message.Number(2));
        if (name == "type") input->Type(message.Text(0));
        if (name == "press") input->Press(message.Text(0), message.Number(1) != 0, message.Number(2) != 0);
    }

    WebViewLink link{WebViewLink::kHelperSocket, WebViewLink::kHelperMemory};
    std::optional<Surface> surface;
    std::optional<Browser> browser;
    std::optional<PageInput> input;
};

// Without these the toolkit waits on desktop services that a page in a game has no use for.
void ShunTheDesktop() {
    setenv("NO_AT_BRIDGE", "1", true);
    setenv("GSETTINGS_BACKEND", "memory", true);
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", true);
    setenv("GDK_SCALE", "1", true);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", false);
}

}  // namespace
}  // namespace Quorvane

int main() {
    Quorvane::Helper helper;
    if (!helper.IsLinked()) {
        fmt::print(stderr, "vantrel-webview: this program is started by the game\n");
        return 2;
    }
    // The engine's own processes must not keep the link open after this one has crashed.
    fcntl(Quorvane::WebViewLink::kHelperSocket, F_SETFD, FD_CLOEXEC);
    Quorvane::ShunTheDesktop();
    helper.Run();
    // The engine cannot be torn down cleanly, and holds nothing that needs it.
    _exit(0);
}
