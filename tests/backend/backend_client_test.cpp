/*
 * Drives the backend client against a fake server that records each request and replies with the
 * answer set at that moment. Successes and error reports are collected as text, and Run lets the
 * time pass in which replies arrive. The tests cover the login ticket, the reading of good and bad
 * answers, and the order of writes.
 */
#include "backend/backend_client.h"

#include "support/device_test.h"

namespace Quorvane::Vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BackendClientTest : public Testing::DeviceTest {
protected:
    BackendClientTest() {
        device.http->server = [this](const HttpRequest& request) {
            sent.push_back(request);
            return answer;
        };
    }

    BackendClient::OnError Noting() {
        return [this](const BackendError& error) { outcomes.push_back(error.Report()); };
    }

    BackendClient backend;
    // The default reply carries a ticket, so a login succeeds with it; the other calls here accept
    // the same reply.
    HttpResponse answer = HttpResponse::Answer(200, R"({"code":200,"data":{"SessionTicket":"T-1"}})");
    std::vector<HttpRequest> sent;
    std::vector<std::string> outcomes;
};

TEST_F(BackendClientTest, SpeaksToTheConfiguredTitleWithItsTicket) {
    Service<BackendSettings>() = {"https://AB12.example/", "AB12"};
    backend.LoginWithCustomID(
        {"a.wam", true},
        [&] {
            // Sent from the login's success callback, because the ticket it has to carry is known
            // only from then on.
            backend.UpdateUserData(
                {"k", "v"}, [] {}, Noting());
        },
        Noting());
    Run(1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].url, "https://AB12.example/Client/LoginWithCustomID");
    EXPECT_EQ(sent[0].body, R"({"CreateAccount":true,"CustomId":"a.wam","TitleId":"AB12"})");
    EXPECT_EQ(sent[1].body, R"({"Data":{"k":"v"}})");
    EXPECT_THAT(sent[1].headers, testing::Contains(testing::Pair("X-Authorization", "T-1")));
}

TEST_F(BackendClientTest, OnlyASoundAnswerCountsAsNoSave) {
    // The reports for unreadable answers differ only in the HTTP status added at the end, such as
    // 200 or 502.
    const std::string unreadable = "The server's answer could not be read\nConnection: HTTP ";
    // A missing Data means no save, while a Data or Value of the wrong type is an error, so damage
    // is not mistaken for a new player. A status of 200 with an "error" field still fails, and
    // without errorMessage the error's name is reported. The 100,000 nested brackets must be
    // refused without exhausting the stack.
    const std::pair<HttpResponse, std::string> cases[] = {
        {HttpResponse::Answer(200, R"({"data":{}})"), "none"},
        {HttpResponse::Answer(200, R"({"data":{"Data":{"save":{"Value":"x","More":1}}}})"), "x"},
        {HttpResponse::Answer(400, R"({"error":"E","errorMessage":"Bad","errorDetails":{"A":["1","2"]}})"),
         "Bad\nA: 1\nA: 2"},
        {HttpResponse::Answer(200, R"({"error":"E","data":{}})"), "E"},
        {HttpResponse::Answer(200, R"({"code":200})"), unreadable + "200"},
        {HttpResponse::Answer(200, R"({"data":{"Data":[]}})"), unreadable + "200"},
        {HttpResponse::Answer(200, R"({"data":{"Data":{"save":{"Value":7}}}})"), unreadable + "200"},
        {HttpResponse::Answer(200, std::string(100'000, '[') + std::string(100'000, ']')), unreadable + "200"},
        {HttpResponse::Answer(502, "<html>"), unreadable + "502"},
        {HttpResponse::NoAnswer("refused"), "Cannot reach the server\nConnection: refused"},
    };
    for (const auto& [response, outcome] : cases) {
        answer = response;
        outcomes.clear();
        backend.GetUserData(
            "save", [&](const auto& save) { outcomes.push_back(save.value_or("none")); }, Noting());
        Run(0.2f);
        // Exactly one entry is allowed, so a call that reported both success and failure, or
        // neither, would fail here.
        EXPECT_THAT(outcomes, ElementsAre(outcome));
    }
}

TEST_F(BackendClientTest, ANewerWriteNeverOvertakesAnOlderOne) {
    int answered = 0;
    for (const char* value : {"first", "second", "third"}) {
        // Sent side by side, the later writes would arrive after 0.05 seconds and the first after
        // 1, leaving the oldest value in place.
        device.http->delaySeconds = value == std::string("first") ? 1 : 0.05f;
        backend.UpdateUserData(
            {"save", value}, [&] { ++answered; }, Noting());
    }
    Run(2);
    // While "first" is under way, "third" replaces the waiting "second". Two requests go out, yet
    // all three callers are told of success.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(sent[1].body, HasSubstr("third"));
    EXPECT_EQ(answered, 3);
}

}  // namespace
}  // namespace Quorvane::Vantrel
