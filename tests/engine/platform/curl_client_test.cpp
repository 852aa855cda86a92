/*
 * Sends requests that cannot succeed and checks that each one reports a single connection error,
 * and only once the client is polled.
 */
#include "engine/platform/curl_client.h"

#include <gtest/gtest.h>

#include "support/process.h"

namespace Quorvane::Testing {
namespace {

// Answers that do arrive are covered by the tests against the real server.
TEST(CurlClient, EveryRequestThatCannotBeAnsweredEndsInOneConnectionError) {
    CurlClient client;
    std::vector<HttpResult> results;
    const auto keep = [&](const HttpResponse& response) { results.push_back(response.result); };
    // A free port has no listener, so the connection is refused.
    const std::string nobody = "http://127.0.0.1:" + std::to_string(FreePort());
    client.Send({.url = nobody}, keep);
    client.Send({.url = "file:///etc/passwd"}, keep);
    // An aborted request still owes its caller an answer, so it counts among the three.
    client.Abort(client.Send({.method = "POST", .url = nobody, .body = "{}"}, keep));
    EXPECT_TRUE(results.empty());

    ASSERT_TRUE(PollUntil([&] { return client.Poll(10), !client.IsBusy(); }));
    EXPECT_EQ(results, std::vector(3, HttpResult::ConnectionError));
}

}  // namespace
}  // namespace Quorvane::Testing
