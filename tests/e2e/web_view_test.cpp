/*
 * Opens the helper program that shows web pages, serves it pages from a local server and checks
 * what comes back. Messages and load error codes land in one list in the order they arrive, and
 * NextHeard hands them out one by one. Await moves everything on: it steps the app, fetches a new
 * picture if there is one, then tests the condition. Shows and NextHeard are both built on it.
 */
#include "base/base64.h"
#include "base/files.h"
#include "engine/platform/helper_web_views.h"
#include "services/web_server.h"
#include "support/desktop.h"
#include "support/device_test.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

constexpr Bitmap::Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// What a wallet page other than ours may rely on.
class RealWebView : public DeviceTest {
protected:
    RealWebView() {
        // The script gives the helper the desktop's environment and sends its output to a file.
        // Because of exec, the shell and env are replaced in turn and the process keeps its
        // number, so the child found below is the helper itself.
        std::string launcher = "#!/bin/sh\nexec env";
        for (const std::string& setting : desktop.Environment()) launcher += fmt::format(" '{}'", setting);
        ReplaceFile(folder / "helper",
                    fmt::format("{} '{}' >'{}' 2>&1", launcher, (ProgramFolder() / "vantrel-webview").string(),
                                (folder / "helper_output").string()));
        permissions(folder / "helper", std::filesystem::perms::owner_all);

        // Other children may be running already, so the helper is known by being absent from the
        // list taken before it was opened.
        const std::vector<int> before = ChildrenOf(getpid());
        view = HelperWebViews(folder / "helper").Open({.messageScheme = "app", .allowWindows = true});
        for (const int child : ChildrenOf(getpid())) {
            if (std::ranges::find(before, child) == before.end())
                helper.emplace(child, "vantrel-webview", folder / "helper_output");
        }
        view->onMessage.Connect([this](const std::string& message) { heard.push_back(message); });
        view->onLoadError.Connect([this](int code, const std::string&) { heard.push_back(std::to_string(code)); });
        view->Resize({400, 300}, 2);
    }

    void AddPage(std::string path, std::string html) {
        // The page is captured by value because the handler is called long after AddPage has
        // returned.
        router.Add("GET", path, [html](const WebRequest&) { return WebResponse{200, "text/html", html}; });
    }

    void Load(std::string_view path) {
        // Started by the first load, and kept for later ones in the same test.
        if (!server) server.emplace(router, WebServerSettings());
        view->Load(fmt::format("http://127.0.0.1:{}{}", server->Port(), path));
    }

    bool Await(const std::function<bool()>& condition) {
        const auto holds = [&] {
            Step();
            // Without a new picture the last one stays, so a page that has stopped changing can
            // still be checked.
            if (auto fresh = view->TakePicture()) picture = std::move(*fresh);
            return condition();
        };
        return PollUntil(holds, Desktop::kPatienceSeconds);
    }

    bool Shows(Bitmap::Pixel colour, Int2 size = {400, 300}) {
        // The size is compared first, so the pixel is looked up only in a picture that is large
        // enough to have it.
        return Await([&] { return picture.size == size && picture.At(200, 290) == colour; });
    }

    std::string NextHeard() {
        return Await([&] { return heard.size() > taken; }) ? heard[taken++] : "nothing";
    }

    Desktop desktop;
    TempFolder folder;
    // Answers for paths without a route, such as /missing, with the status it is handed.
    Router router{[](int status) { return WebResponse{status, "text/plain", "refused"}; }};
    std::optional<WebServer> server;
    std::unique_ptr<WebView> view;
    std::optional<Watched> helper;  // let go before the view ends it
    Bitmap picture;
    std::vector<std::string> heard;
    std::size_t taken = 0;
};

TEST_F(RealWebView, AnErrorPageOrNoServerIsALoadError) {
    Load("/missing");
    EXPECT_EQ(NextHeard(), "404");
    // Nothing listens on a free port, so there is no HTTP status to report. The pattern takes any
    // code made of digits alone, which rules out a minus sign.
    view->Load(fmt::format("http://127.0.0.1:{}/", FreePort()));
    EXPECT_THAT(NextHeard(), testing::MatchesRegex("[0-9]+"));
}

TEST_F(RealWebView, TakesTypingScrollingAndANewSize) {
    // The colour changes 200 page pixels down. At scale 2, picture row 290 is page row 145 and
    // still red, and the scroll carries it past the change. The field reports its value and the
    // user agent once Return commits it.
    AddPage("/", R"html(<body style="margin: 0; height: 2000px; background: linear-gradient(#f00 200px, #0f0 200px)">
        <input onchange="location = `app:${encodeURIComponent(value)}/${navigator.userAgent}`">)html");
    view->userAgent = "Custom/1";
    Load("/");
    ASSERT_TRUE(Shows(kRed));
    view->Tap({40, 20});
    view->Type("wrong");
    // Selects all, so that the next typing replaces "wrong". BackSpace then takes off the x, and
    // "Aé 1" arrives with é as %C3%A9 and the space as %20.
    view->Press("a", false, true);
    view->Type("A\u00E9 1x");
    view->Press("BackSpace", false, false);
    view->Press("Return", false, false);
    EXPECT_EQ(NextHeard(), "app:A%C3%A9%201/Custom/1");

    view->Scroll({200, 200}, 150);
    EXPECT_TRUE(Shows(kGreen));
    view->Resize({320, 400}, 2);
    EXPECT_TRUE(Shows(kGreen, {320, 400}));
}

TEST_F(RealWebView, AWindowThatAScriptOpensCoversThePageUntilItCloses) {
    AddPage("/", R"html(<html style="background: #f00; height: 100%" onclick="window.open('/window')">
        <script>onmessage = (event) => location = `app:${event.data}`</script>)html");
    AddPage("/window", R"html(<html style="background: #00f; height: 100%"
        onclick="opener.postMessage('signed'); window.close()">)html");
    Load("/");
    ASSERT_TRUE(Shows(kRed));
    view->Tap({200, 200});
    ASSERT_TRUE(Shows(kBlue));
    view->Tap({200, 200});
    // The window only posts to its opener; it is the first page that turns this into a message, so
    // the link between the two has to work.
    EXPECT_EQ(NextHeard(), "app:signed");
    EXPECT_TRUE(Shows(kRed));
}

TEST_F(RealWebView, AnHttpLoginPromptTakesKeysAndTaps) {
    AddPage("/", R"html(<html style="background: #f00; height: 100%" onclick="location = '/private'">)html");
    router.Add("GET", "/private", [](const WebRequest& request) {
        if (request.headers.Get("authorization") == "Basic " + Base64Encode("me:secret")) {
            return WebResponse{200, "text/html", "<script>location = 'app:welcome'</script>"};
        }
        return WebResponse{401, "text/html", "", {{"WWW-Authenticate", "Basic realm=\"wallet\""}}};
    });
    Load("/");
    ASSERT_TRUE(Shows(kRed));
    view->Tap({200, 200});
    // The red page has no green at all, so a bright green channel in the middle means that the
    // prompt is up.
    ASSERT_TRUE(Await([&] { return picture.At(200, 150).g > 128; }));
    view->Type("me");
    view->Press("Tab", false, false);
    view->Type("secret");
    // The prompt's height is not known, so its lower edge is searched for from the bottom row
    // upwards, through the red page. If it ended at row 220, the tap would go to row 205, on the
    // button that sends the login.
    int promptBottom = 299;
    while (promptBottom > 0 && picture.At(260, promptBottom).g < 128) --promptBottom;
    view->Tap({260, promptBottom - 15});
    EXPECT_EQ(NextHeard(), "app:welcome");
}

}  // namespace
}  // namespace Quorvane::Testing
