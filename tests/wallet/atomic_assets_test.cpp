/*
 * Runs the asset client against a fake server that records the last request in `asked` and returns
 * `answer`. A test sets `answer`, starts a call, and checks both the outcome and what was asked.
 * Failures surface when the finished task's result is taken. Covered are query encoding, loosely
 * typed asset data, cancellation, image keys and the order in which a request is built.
 */
#include "wallet/atomic_hub/atomic_assets.h"

#include "support/device_test.h"
#include "wallet/atomic_hub/ferrowyn_asset_data.h"
#include "wallet/wallet_settings.h"

namespace Quorvane::Testing {
namespace {

using AtomicHub::AtomicAssets;
using RestClient::RequestClient;
using Samples::TallowgrinWallet::Scripts::Data::FerrowynAssetData;
using testing::ElementsAre;
using testing::Pair;
using testing::ThrowsMessage;

class Indexer : public DeviceTest {
protected:
    Indexer() {
        Service<WalletSettings>() = WalletSettings::ForSandbox("http://nfts");
        // The handler reads `answer` when a request arrives, so a test can change it between calls
        // without installing a new handler.
        device.http->server = [this](const HttpRequest& request) {
            asked = request;
            return answer;
        };
    }

    // Result() rethrows what the task failed with, which is why the tests can wrap this call in
    // EXPECT_THROW.
    auto Finish(auto task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    auto List(AtomicHub::AssetQuery query = {}) {
        return Finish(AtomicAssets::GetUserAssets<FerrowynAssetData>("a&b.wam", query));
    }

    HttpRequest asked;
    HttpResponse answer = HttpResponse::Answer(200, R"({"success":false})");
};

TEST_F(Indexer, TheQueryIsEncodedAndAsksForJson) {
    EXPECT_FALSE(List().success);
    EXPECT_EQ(asked.url, "http://nfts/atomicassets/v1/assets?owner=a%26b.wam&page=1&limit=50");
    EXPECT_THAT(asked.headers,
                ElementsAre(Pair("Content-Type", "application/json"), Pair("Accept", "application/json")));

    // A filter left unset is absent from the URL, as above, while `isTransferable = false` counts
    // as set and is sent.
    List({.isTransferable = false, .page = 2, .limit = 10, .collectionName = "x y"});
    EXPECT_THAT(asked.url, testing::EndsWith("&page=2&limit=10&is_transferable=false&collection_name=x%20y"));
}

// Five entries go in and four come out, so one unusable entry does not cost the others. Numbers
// may come as text and text as numbers: "12" is read as attack 12, and the name 7 as "7". Values
// that do not fit, such as "high", -1 or a card id of 2^64 - 1, become 0.
TEST_F(Indexer, OddAssetsDoNotFailTheList) {
    answer.body = R"({"success":true,"query_time":1,"data":[
        {"asset_id":"1099511627776","is_transferable":true,"name":"N","template":null,
         "data":{"img":"Qm1","rarity":"Rare","Rarity":"no","attack":3}},
        {"asset_id":2,"is_transferable":1,"name":null,"data":{"RARITY":"Epic","attack":"12","name":7}},
        {"asset_id":"3","data":{"rarity":["Epic"],"attack":"high","defense":-1,"cardid":"18446744073709551615"}},
        {"asset_id":"4","data":[]}, null]})";
    const auto assets = List().data;
    ASSERT_EQ(assets.size(), 4);
    const auto summary = [&](int i) {
        const auto& [id, transferable, name, data] = assets[i];
        return fmt::format("{} {} {}/{} {} {} {} {}", id, transferable, name, data.name, data.rarity, data.attack,
                           data.defense, data.cardId);
    };
    EXPECT_EQ(summary(0), "1099511627776 true N/ Rare 3 0 0");
    EXPECT_EQ(summary(1), "2 true /7 Epic 12 0 0");
    EXPECT_EQ(summary(2), "3 false /  0 0 0");
}

TEST_F(Indexer, FailuresAndCancellationEndTheTask) {
    // Only the body changes and the status stays 200, so this failure comes from parsing and not
    // from HTTP.
    answer.body = "<html>Bad gateway";
    EXPECT_THROW(List(), Tools::JsonError);
    answer = HttpResponse::Answer(429, "");
    EXPECT_THAT([&] { List(); }, ThrowsMessage<std::runtime_error>("HTTP 429"));
    EXPECT_TRUE(device.Logged("[ERROR]: [GET], http://nfts/atomicassets"));

    // Cleared so that an empty URL at the end proves that no request reached the server.
    asked = {};
    Object& screen = CreateObject("Screen");
    const auto task = AtomicAssets::GetUserAssets<FerrowynAssetData>("a.wam", {}, screen.Watch());
    screen.Destroy();
    EXPECT_THROW(Finish(task), TaskCancelled);
    // A further second gives a request that was not aborted the time to show up in `asked`.
    Run(1);
    EXPECT_EQ(asked.url, "") << "it was aborted";
}

TEST_F(Indexer, AnImageKeyStaysUnderTheGatewaysPath) {
    // The answer is still the fixture's JSON, which is no picture.
    EXPECT_THAT([&] { Finish(AtomicAssets::GetAssetImage("Qm1")); },
                ThrowsMessage<std::runtime_error>("The answer is not a picture"));

    answer.body = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"></svg>)";
    EXPECT_EQ(Finish(AtomicAssets::GetAssetImage("Qm1/a b?.png/%2e%2e")).size, Int2(4, 2));
    // Slashes stay separators, but '%' is escaped itself. One decoding of "%252e%252e" therefore
    // gives the literal "%2e%2e" and not "..".
    EXPECT_EQ(asked.url, "http://nfts/ipfs/Qm1/a%20b%3F.png/%252e%252e");
    EXPECT_THAT(asked.headers, testing::IsEmpty());
    EXPECT_THROW(Finish(AtomicAssets::GetAssetImage("Qm1/../../admin")), std::invalid_argument);
}

TEST_F(Indexer, AClientBuildsOneRequestAtATime) {
    RequestClient::SetDefaultHeader("Accept", "any");
    RequestClient client = RequestClient::Create();
    const auto refused = [](const char* message) { return ThrowsMessage<std::logic_error>(message); };
    EXPECT_THAT([&] { client.SetUrl("", "GET"); }, refused("Invalid url or method"));
    EXPECT_THROW(client.SetUrl("/relative", "GET"), std::invalid_argument);
    EXPECT_THAT([&] { client.SetHeader("Accept", ""); }, refused("Invalid header"));
    EXPECT_THAT([&] { client.SetUrl("http://nfts/", "PUT").BuildRequest(); }, refused("Upload handler not set"));

    // The URL and method from the refused attempt are still set, so only the upload handler was
    // missing. "accept" replaces the default "Accept", because header names are matched whatever
    // their case.
    auto& sender = client.SetUploadHandler({"body"}).SetHeader("accept", "mine").BuildRequest();
    EXPECT_THAT([&] { client.BuildRequest(); }, refused("Request already built"));
    EXPECT_EQ(Finish(sender.Send()), answer.body);
    EXPECT_EQ(asked.body, "body");
    EXPECT_THAT(asked.headers, ElementsAre(Pair("accept", "mine")));
    // Once the request has been sent, the same client can build again.
    EXPECT_NO_THROW(client.BuildRequest());
}

}  // namespace
}  // namespace Quorvane::Testing
