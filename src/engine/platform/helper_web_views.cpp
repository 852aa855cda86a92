/*
 * Runs each web view in a helper process, with commands and events on a socket pair and pictures
 * in a shared memory file. Input goes out as named messages. In the app's Receive phase, incoming
 * messages become a waiting picture size or emitted events, and TakePicture later copies that
 * picture out. Resize sets the scale that later positions are sent with.
 */
#include "engine/platform/helper_web_views.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/thread.h"
#include "engine/platform/web_view_link.h"
#include "engine/scene/app.h"

namespace Quorvane {
namespace {

// A started helper and our ends of its link. When it did not start, nobody is at the other end.
struct Helper {
    pid_t process = 0;
    int socket = -1;
    int memory = -1;
};

// Moves a descriptor above those that the helper's are copied onto.
int OutOfTheWay(int descriptor) {
    // Were the memory file already at kHelperSocket's number, the socket's dup2 in Spawn would
    // replace it before it was copied. A descriptor of -1 comes back as -1.
    const int moved = fcntl(descriptor, F_DUPFD_CLOEXEC, WebViewLink::kHelperMemory + 1);
    close(descriptor);
    return moved;
}

pid_t Spawn(std::string program, int socket, int memory) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, socket, WebViewLink::kHelperSocket);
    posix_spawn_file_actions_adddup2(&actions, memory, WebViewLink::kHelperMemory);
    // Keeps descriptors that were opened without close-on-exec from leaking into the helper.
    posix_spawn_file_actions_addclosefrom_np(&actions, WebViewLink::kHelperMemory + 1);
    char* arguments[] = {program.data(), nullptr};
    pid_t process = 0;
    const int error = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? process : 0;
}

Helper StartHelper(const std::filesystem::path& program) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return {};
    Helper helper{.socket = ends[0], .memory = OutOfTheWay(memfd_create("web view", MFD_CLOEXEC))};
    const int farEnd = OutOfTheWay(ends[1]);
    if (ftruncate(helper.memory, WebViewLink::kMemoryBytes) == 0)
        helper.process = Spawn(program, farEnd, helper.memory);
    // While this process held the far end open, its own end would never see the stream finish when
    // the helper exits.
    close(farEnd);
    return helper;
}

class HelperWebView final : public WebView, public Tracked {
public:
    HelperWebView(const Helper& helper, const WebViewOptions& options)
        : process(helper.process), link(helper.socket, helper.memory) {
        link.Send("open", options.messageScheme, options.startScript, int{options.allowWindows},
                  int{options.acceptCrossSiteCookies});
        App::Current().During(Phase::Receive).Connect(this, &HelperWebView::Receive);
    }

    // It has nothing to save, and one that hangs would not answer a politer signal.
    ~HelperWebView() override {
        // Zero means that no helper started, and `kill` with 0 would signal this program's own
        // process group.
        if (process == 0) return;
        kill(process, SIGKILL);
        // The ended helper stays a zombie until it is waited for. A thread does that, so the
        // destructor does not block, and it copies the pid because the view will be gone.
        StartThread([process = process] { waitpid(process, nullptr, 0); }).detach();
    }

    void Load(const std::string& url) override { link.Send("load", url, userAgent); }
    void Resize(Int2 size, float zoom) override;
    void Tap(Vec2 position) override { link.Send("tap", position.x * scale, position.y * scale); }
    void Scroll(Vec2 position, float pixelsDown) override {
        link.Send("scroll", position.x * scale, position.y * scale, pixelsDown * scale);
    }
    void Type(const std::string& text) override { link.Send("type", text); }
    void Press(std::string_view key, bool shift, bool control) override {
        link.Send("press", key, int{shift}, int{control});
    }
    std::optional<Bitmap> TakePicture() override;

private:
    void Receive();

    pid_t process;
    WebViewLink link;
    float scale = 1;  // below 1 when the view is larger than the link can carry
    Int2 waitingPicture{0};
};

void HelperWebView::Resize(Int2 size, float zoom) {
    // If the largest side were 2000, a 4000 by 1000 view would get a scale of 0.5 and be carried
    // as 2000 by 500, with a zoom of 2 sent as 1. The 1 in the maximum avoids dividing by zero for
    // an empty view.
    scale = std::min(1.f, static_cast<float>(WebViewLink::kLargestSide) / std::max({size.x, size.y, 1}));
    const Int2 carried(Vec2(size) * scale);
    link.Send("size", carried.x, carried.y, zoom * scale);
}

std::optional<Bitmap> HelperWebView::TakePicture() {
    const auto pixels = link.Pixels(waitingPicture);
    if (pixels.empty()) return std::nullopt;
    Bitmap picture;
    // Resetting the size marks the picture as consumed. The pixels are copied before "taken" goes
    // out, so the result no longer depends on the shared memory by then.
    picture.size = std::exchange(waitingPicture, Int2(0));
    picture.pixels.assign(pixels.begin(), pixels.end());
    link.Send("taken");
    return picture;
}

void HelperWebView::Receive() {
    for (const WebViewLink::Message& message : link.Receive()) {
        if (message.Name() == "picture") waitingPicture = Int2(message.Number(0), message.Number(1));
        if (message.Name() == "message") onMessage.Emit(message.Text(0));
        if (message.Name() == "error") onLoadError.Emit(static_cast<int>(message.Number(0)), message.Text(1));
    }
    // Messages that came in before the link closed have been handled above. Disconnecting first
    // means that the stop is reported only once.
    if (link.IsOpen()) return;
    App::Current().During(Phase::Receive).Disconnect(this);
    onLoadError.Emit(kBrowserStopped, process == 0 ? "The web view could not be started" : "The web view has stopped");
}

}  // namespace

std::unique_ptr<WebView> HelperWebViews::Open(const WebViewOptions& options) {
    return std::make_unique<HelperWebView>(StartHelper(program), options);
}

}  // namespace Quorvane
