/*
 * Answers three kinds of public GET requests from the ledger and the card table, and changes
 * nothing. The constructor registers the routes; afterwards the handlers run on the router's calls
 * alone. Assets turns a page of NFTs into the indexer's JSON, Picture passes the rest of its path
 * to DrawPicture, and TransactionPage looks up one ID and writes a small HTML page.
 */
#include "services/wallet/chain_views.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>

#include "services/web_page.h"

namespace Quorvane::Vantrel {
namespace {

using nlohmann::json;

constexpr std::string_view kCollection = "ferrowyn";
constexpr std::string_view kPicturePath = "/ipfs/";
constexpr std::string_view kTransactionPath = "/transaction/";

// Nothing when it is no whole number from 1 to `max`.
std::optional<std::int64_t> Count(std::string_view text, std::int64_t fallback, std::int64_t max) {
    // Empty text takes the fallback; text that is present but wrong is refused, not replaced.
    if (text.empty()) return fallback;
    std::int64_t count = 0;
    // The parser must reach the end of the text, so "12a" is refused. A number too large for 64
    // bits leaves the count at 0, which the lower bound then refuses.
    const bool whole = std::from_chars(text.begin(), text.end(), count).ptr == text.end();
    return whole && count >= 1 && count <= max ? std::optional(count) : std::nullopt;
}

// The sandbox has one collection, all of it transferable.
bool FiltersAllOut(const WebFields& query) {
    const std::string collection = query.Get("collection_name");
    return query.Get("is_transferable") == "false" || (!collection.empty() && collection != kCollection);
}

json Attributes(const Card& card) {
    return {{"name", card.name},     {"img", card.ImageKey()},  {"cardid", card.id},
            {"rarity", card.rarity}, {"race", card.race},       {"element", card.element},
            {"attack", card.attack}, {"defense", card.defense}, {"movecost", card.moveCost}};
}

// Both IDs are sent as text, and the card's attributes appear twice: under its template and as the
// merged data of the asset. The mutable part is empty, since an NFT here differs from others of
// its card by ID and owner alone.
json Describe(const Nft& nft) {
    return {{"contract", "atomicassets"},
            {"asset_id", std::to_string(nft.id)},
            {"owner", nft.owner},
            {"name", nft.card.name},
            {"is_transferable", true},
            {"is_burnable", false},
            {"collection", {{"collection_name", kCollection}, {"author", Ledger::kHouseAccount}}},
            {"schema", {{"schema_name", "cards"}}},
            {"template", {{"template_id", std::to_string(nft.card.id)}, {"immutable_data", Attributes(nft.card)}}},
            {"immutable_data", json::object()},
            {"mutable_data", json::object()},
            {"backed_tokens", json::array()},
            {"data", Attributes(nft.card)}};
}

WebResponse Picture(const WebRequest& request) {
    std::optional<std::string> svg = DrawPicture(request.path.substr(kPicturePath.size()));
    if (!svg) return {.status = 404, .contentType = "text/plain", .body = "No such picture"};
    return {.contentType = "image/svg+xml", .body = std::move(*svg)};
}

// An empty value gives no line at all, as for a transfer without a memo. The value is escaped
// because a memo is the sender's own text; the name is not, so pass literals there.
std::string Fact(std::string_view name, std::string_view value) {
    return value.empty() ? "" : fmt::format("<p><small>{}</small><br><b>{}</b></p>", name, EscapeHtml(value));
}

}  // namespace

// The bound handlers keep a pointer to this object, so it must stay at its address for as long as
// the router may call them.
ChainViews::ChainViews(ServiceContext& context, Ledger& ledger) : context(context), ledger(ledger) {
    context.router.Add("GET", "/atomicassets/v1/assets", std::bind_front(&ChainViews::Assets, this));
    context.router.Add("GET", fmt::format("{}*", kPicturePath), Picture);
    context.router.Add("GET", fmt::format("{}*", kTransactionPath),
                       std::bind_front(&ChainViews::TransactionPage, this));
}

WebResponse ChainViews::Assets(const WebRequest& request) const {
    // The bounds also keep the offset below within 64 bits: at most 10^9 pages of 1000 make 10^12.
    const auto page = Count(request.query.Get("page"), 1, 1'000'000'000);
    const auto limit = Count(request.query.Get("limit"), 100, 1000);
    if (!page || !limit) return {.status = 400, .body = R"({"success":false,"message":"Invalid page or limit"})"};

    json assets = json::array();
    if (!FiltersAllOut(request.query)) {
        // Pages count from 1, so page 3 with a limit of 100 skips 200 NFTs. An empty owner lists
        // those of everybody.
        for (const Nft& nft : ledger.Nfts(request.query.Get("owner"), (*page - 1) * *limit, *limit)) {
            assets.push_back(Describe(nft));
        }
    }
    // The query time is in milliseconds, but exact to the second only.
    return {.body =
                json{{"success", true}, {"data", assets}, {"query_time", context.now().UnixSeconds() * 1000}}.dump()};
}

WebResponse ChainViews::TransactionPage(const WebRequest& request) const {
    const std::string id = request.path.substr(kTransactionPath.size());
    const std::optional<Transaction> found = ledger.FindTransaction(id);
    if (!found) return WebPage(404, "No such transaction", "<p>The sandbox has no transaction with this ID.</p>");
    return WebPage(200, "Sandbox transaction",
                   Fact("Sent", found->goods) + Fact("From", found->from) + Fact("To", found->to) +
                       Fact("Memo", found->memo) + Fact("Time", found->time.ToRoundTripText()) + Fact("ID", id) +
                       "<p>These are play tokens, without any value.</p>");
}

}  // namespace Quorvane::Vantrel
