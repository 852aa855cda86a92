/*
 * Tests the server that hands out the wallet page's folder, using raw loopback sockets. Each
 * exchange blocks on a thread of its own while the test thread steps the app, because a request
 * needs the main thread before it can be answered. The folder is set up with a secret file beside
 * it and links that lead out of it, so that an escape would show in the answer's body.
 */
#include "wallet/server/local_server.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <regex>

#include "base/files.h"
#include "engine/content/content.h"
#include "support/device_test.h"
#include "support/process.h"
#include "wallet/server/file_handler.h"

namespace Quorvane::Testing {
namespace {

using Server::LocalServer;

std::string Exchange(int port, const std::string& request) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    const int peer = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // MSG_NOSIGNAL turns a write to a connection the server has closed into an error, where
    // SIGPIPE would end the whole test process.
    send(peer, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    // Reads until the peer closes or fails, so this returns only if the server closes the
    // connection after its answer.
    for (char byte = 0; recv(peer, &byte, 1, 0) == 1;) answer += byte;
    close(peer);
    return answer;
}

class PageServer : public DeviceTest {
protected:
    PageServer() {
        create_directories(page / "scripts");
        ReplaceFile(page / "index.html", "<p>wallet");
        ReplaceFile(page / "scripts/app.JS", "run()");
        ReplaceFile(page / "two words.svg", "<svg/>");
        ReplaceFile(content / "TallowgrinWeb.secret", "secret");
        create_symlink(content / "TallowgrinWeb.secret", page / "link.html");
        create_directory_symlink(content.path, page / "up");
        app.services.Provide<Content>(std::make_shared<Content>(content.path));
        // Port 0 lets the system pick a free port. Port() reads the chosen one back from the URL.
        server.emplace(app.mainThread, LocalServer::kLoopbackHost, 0);
    }

    // On a bare socket, because an HTTP client would tidy the path first.
    std::future<std::string> Begin(const std::string& method, const std::string& path) {
        return std::async(std::launch::async, Exchange, Port(), fmt::format("{} {} HTTP/1.1\r\n\r\n", method, path));
    }

    // "status|content type|body"
    std::string Ask(const std::string& method, const std::string& path) {
        auto pending = Begin(method, path);
        // A wait of zero seconds only polls. Blocking on the future here would stop the steps that
        // the answer depends on.
        PollUntil([&] { return Step(), pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        const std::string answer = pending.get();
        std::smatch type;
        std::regex_search(answer, type, std::regex("Content-Type: (.*)\r"));
        // The status follows the nine characters of "HTTP/1.1 ". Without a Content-Type header the
        // middle part stays empty, as in "405||".
        return fmt::format("{}|{}|{}", answer.substr(9, 3), type.str(1), answer.substr(answer.find("\r\n\r\n") + 4));
    }

    int Port() const { return std::stoi(server->Url().substr(LocalServer::kLoopbackHost.size() + 1)); }

    TempFolder content;
    // Built from `content`, so it must be declared after it. `server` comes last and is thus
    // destroyed before the folder it serves.
    std::filesystem::path page = content / "TallowgrinWeb";
    std::optional<LocalServer> server;
};

TEST_F(PageServer, ServesItsFolderToGetRequestsOnly) {
    server->Start();
    EXPECT_EQ(Ask("GET", "/"), "200|text/html|<p>wallet");
    // A doubled slash and a query string do not change which file is meant, and the type is found
    // although the extension is in capitals.
    EXPECT_EQ(Ask("GET", "//scripts/app.JS?v=2"), "200|application/javascript|run()");
    EXPECT_EQ(Ask("GET", "/two%20words.svg"), "200|application/octet-stream|<svg/>");
    EXPECT_EQ(Ask("get", "/"), "200|text/html|<p>wallet");
    for (const std::string method : {"POST", "HEAD", "OPTIONS", "post", "Delete", "BREW", "PROPFIND"}) {
        EXPECT_EQ(Ask(method, "/"), "405||") << method;
    }
    EXPECT_TRUE(device.Logged("[Local Server] Response sent: /two%20words.svg, Status Code: 200"));
}

TEST_F(PageServer, NoPathLeavesTheFolder) {
    server->Start();
    // The escapes are tried plain, percent-encoded, through a linked file and through a linked
    // folder. "/%2F" decodes to an absolute path, which would replace the folder if simply joined
    // to it with std::filesystem. The 5000 letters exceed the length of a file name, which makes
    // the file system report an error and not merely a missing file.
    for (const std::string& path : std::vector<std::string>{
             "/missing.png", "/scripts", "/../TallowgrinWeb.secret", "/%2e%2e/TallowgrinWeb.secret",
             "/scripts/..%2F..%2FTallowgrinWeb.secret", "/link.html", "/up/TallowgrinWeb.secret", "/index.html%00.png",
             "/%2F" + (content / "TallowgrinWeb.secret").string(), "/" + std::string(5000, 'a')}) {
        EXPECT_EQ(Ask("GET", path), "404||404 - Not Found") << path;
    }
}

TEST_F(PageServer, AFileThatCannotBeReadAnswers500) {
    server->Start();
    // The log line serves as a hook: the file vanishes after it was found but before it is read,
    // which is why the answer is 500 and not 404.
    app.onLog.Connect([&](const LogEntry& entry) {
        if (entry.message.find("ReadFileAsync") != std::string::npos) remove(page / "index.html");
    });
    EXPECT_EQ(Ask("GET", "/"), "500||");
}

TEST_F(PageServer, StopDoesNotWaitForARequestThatWaitsForTheMainThread) {
    server->Stop();
    server->Start();
    server->Start();
    auto pending = Begin("GET", "/");
    ASSERT_TRUE(PollUntil([&] { return Step(), device.Logged("Got request"); }));
    // No step follows the logged request, so it is still waiting for the main thread when the
    // server is destroyed. A destructor that waited for it would never return.
    server.reset();
    pending.wait();
    EXPECT_TRUE(device.Logged("Server is not running.") && device.Logged("Server is already running."));
    EXPECT_THROW(LocalServer(nullptr), std::invalid_argument);
}

TEST_F(PageServer, TheDirectFileHandlerNeedsNoFrame) {
    Server::FileSystem::FileSystemFileHandler files;
    // get() is called with no step in between, so a handler that needed the main thread would
    // block here for good.
    EXPECT_FALSE(files.FileExistsAsync(page / "none", *app.mainThread).get());
    EXPECT_EQ(files.ReadFileAsync(page / "index.html", *app.mainThread).get(), "<p>wallet");
    EXPECT_THROW(files.ReadFileAsync(page / "none", *app.mainThread).get(), std::runtime_error);
}

}  // namespace
}  // namespace Quorvane::Testing
