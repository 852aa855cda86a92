/*
 * Describes the indexer's answers as types that list their own JSON members, with the type of an
 * NFT's attributes left open. A full answer is the success flag and a list of items, each with one
 * TAssetData inside.
 */
#pragma once

#include <string>
#include <vector>

// What the NFT indexer answers with.
namespace Quorvane::RestClient::Response {

struct BaseResponse {
    static void Members(auto& self, auto&& member) { member("success", self.success); }

    bool success = false;
};

template <class TAssetData>
struct AssetItem {
    static constexpr bool kTolerant = true;  // one odd NFT must not fail the list

    static void Members(auto& self, auto&& member) {
        member("asset_id", self.assetId);
        member("is_transferable", self.isTransferable);
        member("name", self.name);
        member("data", self.data);
    }

    std::string assetId;
    bool isTransferable = false;
    std::string name;
    TAssetData data;
};

template <class TAssetData>
struct UserAssetsResponse : BaseResponse {
    static void Members(auto& self, auto&& member) {
        // This Members hides the inherited one, so the base's must be called explicitly; otherwise
        // `success` would stay false.
        BaseResponse::Members(self, member);
        member("data", self.data);
    }

    std::vector<AssetItem<TAssetData>> data;
};

}  // namespace Quorvane::RestClient::Response
