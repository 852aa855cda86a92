/*
 * Plays registration, login, password recovery and saving from simulated devices through to a
 * server process started by the test, and judges by the messages shown, the server's output and
 * the files it writes. `Launch` prepares a device for a server's URL, and `Do` runs one account
 * action and waits for the answers. `Fetch` goes around the game to send single requests. The
 * tests need python3 and openssl on the machine.
 */
#include "support/accounts.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "engine/platform/curl_client.h"
#include "profile/account/playfab_manager.h"
#include "profile/objectives/objective_manager.h"
#include "profile/profile_hooks.h"
#include "profile/profile_services.h"
#include "profile/save/save_manager.h"
#include "support/server_process.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr const char* kEmail = "ada@example.com";

// Prints every mail that it is handed.
constexpr const char* kMailServer = R"(
import socket, sys
listener = socket.create_server(("127.0.0.1", int(sys.argv[1])))
print("listening")
while True:
    with listener.accept()[0] as peer, peer.makefile("rb") as lines:
        peer.sendall(b"220 hello\r\n")
        for line in lines:
            if line.startswith(b"DATA"):
                peer.sendall(b"354 go on\r\n")
                print(b"".join(iter(lines.readline, b".\r\n")).decode())
            peer.sendall(b"221 bye\r\n" if line.startswith(b"QUIT") else b"250 fine\r\n")
)";

// Makes one call, trusting the given certificate.
constexpr const char* kTrustingClient = R"(
import http.client, ssl, sys
server = http.client.HTTPSConnection("localhost", sys.argv[2], context=ssl.create_default_context(cafile=sys.argv[1]))
server.request("POST", "/Client/GetUserData")
print(server.getresponse().read())
)";

HttpResponse Fetch(HttpRequest request) {
    CurlClient http;
    HttpResponse response;
    // The callback writes to a local by reference, so the loop below has to see the request
    // finished before this function returns.
    http.Send(std::move(request), [&](HttpResponse answer) { response = std::move(answer); });
    while (http.IsBusy()) http.Poll(50);
    return response;
}

std::string LinkIn(const std::string& mail) {
    // The last link is taken, because the text may hold several mails one after another. Mail
    // lines end in "\r\n", so the link stops at the '\r'. Without any link, substr throws.
    const std::size_t start = mail.rfind("http://");
    return mail.substr(start, mail.find('\r', start) - start);
}

// The game's own client against the real server, over real sockets.
class AccountsEndToEnd : public testing::Test, public Harness {
protected:
    using Harness::Run;

    // `Do` steps one frame per poll while real answers are on their way, so short frames keep game
    // time from running far ahead.
    AccountsEndToEnd() { frameSeconds = 0.001f; }

    Device& Launch(const std::string& url) {
        Device& device = AddDevice();
        device.With([&] {
            // The client, the address and the message hook are in place before the profile
            // services are built, so these start out with them.
            device.app.services.Provide<HttpClient>(std::make_shared<CurlClient>());
            Service<BackendSettings>().url = url;
            Service<ProfileHooks>().onLoginMessage.Connect([this](const LoginMessage& shown) { message = shown.text; });
            Instantiate({"Profile", BuildProfileServices});
        });
        return device;
    }

    // Gives what the login panel shows once all is answered.
    std::string Do(Device& device, const std::function<void(PlayfabManager&)>& action) {
        // One string serves all devices and is cleared before each action. An empty result
        // therefore means that no message was shown, which is how the tests recognise a successful
        // login.
        message.clear();
        device.With([&] { action(*PlayfabManager::Instance()); });
        // A step may handle one answer and send the next request, so idleness is tested anew after
        // every step.
        EXPECT_TRUE(PollUntil([&] {
            Step();
            return !device.With([] { return Service<HttpClient>().IsBusy(); });
        }));
        return message;
    }

    std::string Register(Device& device) {
        return Do(device, [](PlayfabManager& account) { account.Register(kEmail, Accounts::kPassword); });
    }

    std::string LogIn(Device& device, const std::string& password = Accounts::kPassword) {
        return Do(device, [&](PlayfabManager& account) { account.Login(kEmail, password); });
    }

private:
    std::string message;
};

TEST_F(AccountsEndToEnd, ARewardOutlivesTheServerAndReachesASecondDevice) {
    ServerProcess server;
    Device& first = Launch(server.Url());
    EXPECT_EQ(Register(first), "VERIFICATION EMAIL SENT");
    EXPECT_EQ(LogIn(first), "");
    // `Do` returns only once the requests are answered, so the claim and the new level have
    // reached the server before it is killed below.
    Do(first, [](PlayfabManager&) {
        ObjectiveManager::Instance()->ObjectiveClaimed(ObjectiveManager::Instance()->GetObjectiveByID("LoginGame"));
        LiveProfile().LevelUpPlayer();
    });
    // New rows may still stand in SQLite's write-ahead log, so that is where the password's hash
    // is looked for. It is read while the server runs, because SQLite removes the log when the
    // last connection closes cleanly.
    EXPECT_THAT(server.Output() + ReadFile(server.data / "vantrel.db-wal").value(),
                AllOf(HasSubstr("$argon2id$v=19$m=65536"), Not(HasSubstr(Accounts::kPassword))));
    server.KillAndRestart();

    Device& second = Launch(server.Url());
    // The restarted server still counts the first device as logged in. The same login succeeds
    // further down, after that device is gone and some time has passed.
    EXPECT_EQ(LogIn(second), "THIS ACCOUNT IS ALREADY LOGGED IN");
    RemoveDevice(first);
    Run(8.1f);
    EXPECT_EQ(LogIn(second), "");
    EXPECT_TRUE(second.With([] { return LiveProfile().Level == 2 && LiveProfile().IsItemUnlocked("grenade"); }));
}

TEST_F(AccountsEndToEnd, WithoutSmtpRecoveryMailLandsInAFolder) {
    const ServerProcess server;
    Device& device = Launch(server.Url());
    Register(device);
    EXPECT_EQ(Do(device, [](PlayfabManager& account) { account.PasswordReset(kEmail); }), "Password reset email sent");
    // Takes the first entry of the folder, which relies on the recovery mail being the only one
    // there.
    const std::string mail = ReadFile(*std::filesystem::directory_iterator(server.data / "mail")).value();
    EXPECT_EQ(Fetch({"POST", LinkIn(mail), {}, "password=Another1"}).status, 200);
    EXPECT_EQ(LogIn(device, "Another1"), "");
}

TEST_F(AccountsEndToEnd, WithSmtpALoginWaitsForTheLinkInTheMail) {
    const std::string port = std::to_string(FreePort());
    const Process mailServer({"python3", "-u", "-c", kMailServer, port});
    // The script prints this once its socket is listening, and -u keeps Python from holding the
    // line back, so no mail is sent to a port that is not open yet.
    ASSERT_TRUE(mailServer.WaitForOutput("listening"));
    const ServerProcess server({"--smtp", "smtp://127.0.0.1:" + port});
    Device& device = Launch(server.Url());
    EXPECT_EQ(Register(device), "VERIFICATION EMAIL SENT");
    EXPECT_EQ(LogIn(device), "PLEASE VERIFY YOUR EMAIL");
    EXPECT_THAT(mailServer.Output(), HasSubstr("To: <ada@example.com>"));
    EXPECT_EQ(Fetch({.url = LinkIn(mailServer.Output())}).status, 200);
    EXPECT_EQ(LogIn(device), "");
}

TEST_F(AccountsEndToEnd, ServesHttpsWhichTheGameChecks) {
    EXPECT_THAT(
        [] {
            // Without a certificate the server refuses to listen on all addresses, and its message
            // has to name the flag that would permit it.
            ServerProcess({"--bind", "0.0.0.0"});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("--insecure")));

    const TempFolder folder;
    const std::string certificate = folder / "certificate.pem", key = folder / "key.pem";
    // -nodes leaves the key without a passphrase, so the server can load it unattended. Waiting
    // for the exit code makes sure that both files exist before the server starts.
    ASSERT_EQ(Process({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=localhost", "-out",
                       certificate, "-keyout", key})
                  .Wait(),
              0);
    const ServerProcess server({"--tls-cert", certificate, "--tls-key", key});
    const std::string url = fmt::format("https://localhost:{}", server.httpPort);
    Process trusting({"python3", "-c", kTrustingClient, certificate, std::to_string(server.httpPort)});
    EXPECT_EQ(trusting.Wait(), 0);
    // The client sends no content type, so this error shows that its request passed TLS and
    // reached the API.
    EXPECT_THAT(trusting.Output(), HasSubstr("InvalidContentType"));

    Device& device = Launch(url);
    // The same server has just answered a client that was given its certificate. The game was not
    // given it, so the refusal comes from the certificate and not from a server that is down.
    EXPECT_EQ(LogIn(device), "Cannot reach the server");
    EXPECT_TRUE(device.Logged("certificate"));
}

TEST_F(AccountsEndToEnd, WhatTheTransportRefusesAlsoGetsTheErrorEnvelope) {
    const ServerProcess server;
    const std::string call = server.Url() + "/Client/UpdateUserData";
    std::string huge;
    huge.resize(20'000'000, 'x');
    // The long addresses bracket the limit: 8,000 extra characters still get the ordinary 404, and
    // 10,000 get 414. The huge body gets 413 on POST but 404 on PUT.
    const std::pair<HttpRequest, int> cases[] = {
        {{"POST", call, {}, huge}, 413},
        {{"POST", call, {{"Transfer-Encoding", "chunked"}}, huge}, 413},
        {{"POST", call, {{"Content-Encoding", "gzip"}}, "{}"}, 400},
        {{"POST", call, {{"Content-Type", "multipart/form-data; boundary=x"}}, "{}"}, 400},
        {{"POST", call, {{"X-Long", std::string(10'000, 'x')}}, "{}"}, 400},
        {{"POST", call, {{"Range", "bytes=0-1"}}, "{}"}, 400},
        {{"POST", call + std::string(10'000, 'x'), {}, "{}"}, 414},
        {{"POST", call + std::string(8'000, 'x'), {}, "{}"}, 404},
        {{"POST", call, {{"Range", "bytes=" + std::string(8'000, '9') + "-"}}, "{}"}, 416},
        {{"POST", call + "%0A%FF", {}, "{}"}, 404},
        {{"PUT", call, {}, huge}, 404},
        {{"BREW", call, {}, "{}"}, 400},
        {{"GET", call}, 404},
    };
    for (const auto& [request, status] : cases) {
        const HttpResponse response = Fetch(request);
        // The status is read from the body, not from the HTTP status line: for 413 it must contain
        // {"code":413,"error": as text.
        EXPECT_THAT(response.body, HasSubstr(fmt::format(R"({{"code":{},"error":)", status))) << response.error;
    }
}

}  // namespace
}  // namespace Quorvane::Vantrel
