#pragma once

#include "wallet/rest_client/request_client.h"
#include "wallet/rest_client/response.h"
#include "wallet/tools/serializer.h"

namespace Quorvane::AtomicHub {

struct AssetQuery {
    std::optional<bool> isTransferable;
    int page = 1;
    int limit = 50;
    std::string collectionName;
};

// The client of the NFT indexer and the picture gateway, at the addresses in `WalletSettings`.
class AtomicAssets {
public:
    static const std::string& BaseUrl();

    // An answer whose `success` is false is returned like any other.
    template <class TAssetData>
    static Task<RestClient::Response::UserAssetsResponse<TAssetData>> GetUserAssets(
        std::string owner, AssetQuery query = {}, RestClient::CancellationToken cancellationToken = {}) {
        const std::string json = co_await SendQuery(owner, query, cancellationToken);
        co_return Tools::Serializer::Deserialize<RestClient::Response::UserAssetsResponse<TAssetData>>(json);
    }

    // Fails for a key with a ".." segment.
    static Task<Bitmap> GetAssetImage(std::string imageKey, RestClient::CancellationToken cancellationToken = {});

private:
    static Task<std::string> SendQuery(const std::string& owner, const AssetQuery& query,
                                       const RestClient::CancellationToken& cancellationToken);
};

}  // namespace Quorvane::AtomicHub
