/*
 * Plays a wallet client and raw HTTP posts against one in-memory service, and checks what the
 * service then holds. Tests log in first, because that is what gives alice.wam its tokens and
 * NFTs. Transfers follow, and balances and assets are read back through the client, so an answer
 * that merely claims success is not enough. Refusals and logins from chosen addresses go through
 * Post, which skips the client.
 */
#include <nlohmann/json.hpp>

#include <thread>

#include "support/device_test.h"
#include "support/memory_services.h"
#include "wallet/atomic_hub/atomic_assets.h"
#include "wallet/atomic_hub/ferrowyn_asset_data.h"
#include "wallet/wallet_settings.h"
#include "wallet/wax/tallowgrin.h"

namespace Quorvane::Testing {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

class Sandbox : public DeviceTest {
protected:
    Sandbox() { services.Serve(device); }

    // Runs the device until the task is done. If that takes too long the expectation fails, but
    // the test goes on and still asks for the result.
    auto Finish(auto task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    // Bypasses the wallet client, so that a test can choose the caller's address and session
    // ticket and can send bodies that the client might never build.
    HttpResponse Post(const std::string& path, const json& body, const std::string& address = "127.0.0.1",
                      const std::string& ticket = "") const {
        return services.Answer({"POST",
                                "http://server/" + path,
                                {{"Content-Type", "application/json"}, {"X-Authorization", ticket}},
                                body.dump()},
                               address);
    }

    // Alice pays the house 1 WAX, but for `changes`. Gives the refusal, if any.
    std::string Try(const std::string& operation, const json& changes = json::object()) const {
        // One request holds the fields of every operation, so a case has to name only what it
        // changes. Unchanged, it is a valid payment of 1 WAX once alice.wam exists.
        json request = json::parse(R"({"userAccount":"alice.wam", "passphrase":"open sesame", "tokenContracts":[],
            "toAccount":"sandbox.wam", "amount":1, "tokenContract":"eosio.token", "symbol":"WAX", "memo":""})");
        request.update(changes);
        // An answer without an "error" key throws here instead of passing for a success, which is
        // an explicit null.
        const json error = json::parse(Post("wallet/" + operation, request).body).at("error");
        return error.is_null() ? "" : error;
    }

    float Wax(const char* account) { return Finish(wallet.RefreshBalance("eosio.token", account)).balance.balance; }

    auto Nfts(const char* owner, AtomicHub::AssetQuery query = {}) {
        using Samples::TallowgrinWallet::Scripts::Data::FerrowynAssetData;
        return Finish(AtomicHub::AtomicAssets::GetUserAssets<FerrowynAssetData>(owner, query)).data;
    }

    MemoryServices services{*this};
    // The fixture also has a method called Wax, but a name before :: is looked up only among
    // namespaces and types, so this still finds the namespace.
    Wax::Tallowgrin wallet{0};
};

TEST_F(Sandbox, AFirstLoginMakesAWalletWithTokensAndPicturedNfts) {
    const auto account = Finish(wallet.Authenticate({"eosio.token", "other.token"}));
    EXPECT_EQ(account.userAccount, "alice.wam");
    EXPECT_EQ(account.balance.at(0).ToString(), "Contract: eosio.token, Balance: 1000, Symbol: WAX");
    EXPECT_EQ(account.balance.at(1).ToString(), "Contract: other.token, Balance: 0, Symbol: OTHER");
    EXPECT_EQ(Finish(AtomicHub::AtomicAssets::GetAssetImage(account.avatarUrl)).size, Int2(256));

    // A second login must not hand out the starting NFTs again: the list below has to stay at
    // five.
    Finish(wallet.Authenticate());
    std::vector<std::string> rarities;
    for (const auto& nft : Nfts("alice.wam")) {
        rarities.push_back(nft.data.rarity);
        EXPECT_GE(std::stoll(nft.assetId), 1LL << 40);
        EXPECT_EQ(Finish(AtomicHub::AtomicAssets::GetAssetImage(nft.data.imageKey)).size, Int2(256));
    }
    EXPECT_THAT(rarities, ElementsAre("Legendary", "Epic", "Rare", "Common", "Abundant"));
    // Pages count from 1. With three to a page, page 2 starts at the fourth of the five rarities
    // above, which is Common.
    EXPECT_EQ(Nfts("alice.wam", {.page = 2, .limit = 3}).at(0).data.rarity, "Common");
    EXPECT_TRUE(Nfts("alice.wam", {.collectionName = "other"}).empty() && Nfts("nobody.wam").empty());
    EXPECT_THROW(Nfts("alice.wam", {.limit = 1001}), std::runtime_error);
}

TEST_F(Sandbox, TransfersMoveTokensAndNftsAndShowOnTheirPage) {
    Finish(wallet.Authenticate());
    // The memo holds characters that mean something in HTML and in a form body. It must come back
    // as text, escaped on the page, and its "&toAccount=x" must not redirect the payment.
    const auto paid = Finish(wallet.TransferToken("sandbox.wam", 0.1f, "eosio.token", "WAX", "<b>&toAccount=x"));
    EXPECT_EQ(Wax("alice.wam"), 999.9f);
    EXPECT_EQ(Wax("sandbox.wam"), 1000.1f);
    EXPECT_THAT(services.Answer({.url = Service<WalletSettings>().explorerUrl + paid.transactionId}).body,
                AllOf(HasSubstr("0.1 WAX"), HasSubstr("&#60;b&#62;&#38;toAccount=x")));
    EXPECT_EQ(services.Answer({.url = Service<WalletSettings>().explorerUrl + "none"}).status, 404);

    const std::string id = Nfts("alice.wam").at(0).assetId;
    Finish(wallet.TransferNFT("sandbox.wam", {id}, ""));
    EXPECT_EQ(Nfts("alice.wam").size(), 4);
    EXPECT_EQ(Nfts("sandbox.wam").at(0).assetId, id);
}

TEST_F(Sandbox, ARefusedRequestChangesNothing) {
    ASSERT_EQ(Try("authenticate"), "");
    // The foreign NFT belongs to the house, which has its own from the start.
    const std::string own = Nfts("alice.wam").at(0).assetId, foreign = Nfts("sandbox.wam").at(0).assetId;
    // Each case spoils one thing in the valid request, and the refusal must name that very thing.
    // The NFT case that mixes an owned and a foreign asset must fail as a whole, which the count
    // of five below confirms.
    const std::tuple<const char*, json, const char*> cases[] = {
        {"authenticate", {{"passphrase", "another one"}}, "not this account's passphrase"},
        {"authenticate", {{"userAccount", "sandbox.wam"}, {"passphrase", ""}}, "not this account's passphrase"},
        {"authenticate", {{"userAccount", "Bob!.wam"}}, "3 to 12"},
        {"authenticate", {{"userAccount", "bob.wam"}, {"passphrase", "short"}}, "6 to 100"},
        {"refreshBalance", {{"userAccount", "bob.wam"}}, "no account"},
        {"transferToken", {{"passphrase", "another one"}}, "not this account's passphrase"},
        {"transferToken", {{"amount", 1000.001}}, "that much WAX"},
        {"transferToken", {{"amount", -1}}, "no amount"},
        {"transferToken", {{"amount", 1e-12}}, "no amount"},
        {"transferToken", {{"amount", 1e300}}, "no amount"},
        {"transferToken", {{"amount", "1"}}, "malformed"},
        {"transferToken", {{"symbol", "PLAY"}}, "no such token"},
        {"transferToken", {{"toAccount", "nobody.wam"}}, "no account"},
        {"transferToken", {{"toAccount", "alice.wam"}}, "yourself"},
        {"transferToken", {{"memo", std::string(257, 'm')}}, "too long"},
        {"transferNFT", {{"assetIds", json::array({own, foreign})}}, "do not own"},
        {"transferNFT", {{"assetIds", json::array()}}, "No NFT"},
    };
    for (const auto& [operation, changes, refusal] : cases) EXPECT_THAT(Try(operation, changes), HasSubstr(refusal));
    EXPECT_EQ(Wax("alice.wam"), 1000);
    EXPECT_EQ(Nfts("alice.wam").size(), 5);

    // The guesses come last, since a locked account would hide the reasons expected above.
    // Afterwards even the right passphrase is refused.
    for (int guess = 0; guess < 5; ++guess) Try("authenticate", {{"passphrase", "a guess"}});
    EXPECT_THAT(Try("authenticate"), HasSubstr("Too many attempts"));
}

TEST_F(Sandbox, PaymentsAtTheSameMomentCannotOverdraw) {
    Try("authenticate");
    std::vector<std::jthread> payers;
    // Four payments of 400 compete for 1000. Two fit and leave 200, and the other two must be
    // refused, so the house ends at 1000 + 800 = 1800.
    for (int i = 0; i < 4; ++i) payers.emplace_back([&] { Try("transferToken", {{"amount", 400}}); });
    // Destroying the jthreads joins them. Without this the balances would be read while payments
    // are still running.
    payers.clear();
    EXPECT_EQ(Wax("alice.wam"), 200);
    EXPECT_EQ(Wax("sandbox.wam"), 1800);
}

TEST_F(Sandbox, AWalletsNameOpensAnAccountOnlyJustAfterItsLoginFromTheSameAddress) {
    const auto logIn = [&](const char* name, const char* address) {
        return Post("Client/LoginWithCustomID", {{"TitleId", "LOCAL"}, {"CustomId", name}, {"CreateAccount", true}},
                    address);
    };
    // An account under a name that is no wallet's. Its ticket serves to try to claim alice.wam
    // from outside.
    const json stranger = json::parse(logIn("no wallet's name", "10.0.0.9").body).at("data");
    const auto links = [&](const char* address) {
        const json call{{"FunctionName", "saveCloudWalletMapping"},
                        {"FunctionParameter", {{"playerId", stranger["PlayFabId"]}, {"cloudWalletId", "alice.wam"}}}};
        const json answer =
            json::parse(Post("Client/ExecuteCloudScript", call, address, stranger["SessionTicket"]).body);
        // The script's failure is told by an Error key inside the data, so that key is looked for
        // and not the HTTP status.
        return !answer.at("data").contains("Error");
    };

    Try("authenticate");
    // Still in time at 59 seconds, so these refusals come from the wrong address, or from a wallet
    // that nobody logged in to.
    services.skippedSeconds = 59;
    EXPECT_NE(logIn("alice.wam", "10.0.0.9").status, 200);
    EXPECT_NE(logIn("sandbox.wam", "127.0.0.1").status, 200);
    EXPECT_FALSE(links("10.0.0.9"));
    EXPECT_EQ(logIn("alice.wam", "127.0.0.1").status, 200);
    EXPECT_TRUE(links("127.0.0.1"));

    // At 61 seconds the same login and link that just succeeded are refused, so using the
    // permission does not prolong it.
    services.skippedSeconds = 61;
    EXPECT_NE(logIn("alice.wam", "127.0.0.1").status, 200);
    EXPECT_FALSE(links("127.0.0.1"));
}

}  // namespace
}  // namespace Quorvane::Testing
