/*
 * Turns asset queries and image keys into GET requests at the addresses in WalletSettings. A query
 * asks the indexer for one page of an owner's assets and yields the raw JSON, which GetUserAssets
 * then deserializes. An image key becomes a path below the gateway's address, and the answer is
 * decoded into a bitmap.
 */
#include "wallet/atomic_hub/atomic_assets.h"

#include <fmt/format.h>

#include "base/text.h"
#include "base/url.h"
#include "engine/scene/app.h"
#include "wallet/wallet_settings.h"

namespace Quorvane::AtomicHub {
namespace {

using RestClient::RequestClient;

// Made once for each device, by the first request.
struct JsonHeaders {
    JsonHeaders() {
        RequestClient::SetDefaultHeader("Content-Type", "application/json");
        RequestClient::SetDefaultHeader("Accept", "application/json");
    }
};

RequestClient Get(std::string url) {
    // Called for its side effect: constructing the service registers the default headers, which
    // must be there before BuildRequest copies them.
    Service<JsonHeaders>();
    return RequestClient::Create().SetUrl(std::move(url), "GET");
}

// Anybody can mint an NFT, so its key must not be able to leave the gateway's path.
std::string ImagePath(std::string_view imageKey) {
    std::vector<std::string> segments;
    for (const std::string_view segment : Split(imageKey, '/')) {
        if (segment == "..") throw std::invalid_argument(fmt::format("Invalid image key: {}", imageKey));
        // Encoding each segment by itself keeps the slashes as separators, so "abc/a b.png"
        // becomes "abc/a%20b.png".
        segments.push_back(PercentEncode(segment));
    }
    return fmt::to_string(fmt::join(segments, "/"));
}

}  // namespace

const std::string& AtomicAssets::BaseUrl() {
    return Service<WalletSettings>().assetsUrl;
}

Task<Bitmap> AtomicAssets::GetAssetImage(std::string imageKey, RestClient::CancellationToken cancellationToken) {
    RequestClient client = Get(Service<WalletSettings>().ipfsUrl + ImagePath(imageKey));
    // SendAsTexture throws unless the Texture handler is set; the JSON headers would be wrong for
    // a picture.
    client.SetIgnoreDefaultHeaders(true).SetDownloadHandler(RestClient::DownloadHandler::Texture);
    co_return co_await client.BuildRequest().SendAsTexture(cancellationToken);
}

Task<std::string> AtomicAssets::SendQuery(const std::string& owner, const AssetQuery& query,
                                          const RestClient::CancellationToken& cancellationToken) {
    std::string url = fmt::format("{}atomicassets/v1/assets?owner={}&page={}&limit={}", BaseUrl(), PercentEncode(owner),
                                  query.page, query.limit);
    // An unset flag leaves the parameter out, while false is sent as "&is_transferable=false".
    if (query.isTransferable) url += fmt::format("&is_transferable={}", *query.isTransferable);
    if (!query.collectionName.empty()) url += "&collection_name=" + PercentEncode(query.collectionName);
    // The client is a temporary that ends with this statement; the returned task has its own share
    // of the request.
    return Get(url).BuildRequest().Send(cancellationToken);
}

}  // namespace Quorvane::AtomicHub
