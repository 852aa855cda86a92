/*
 * Declares the NFT tile, which keeps its asset private and lets others send, identify or compare
 * it through its methods and signal.
 */
#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "wallet/atomic_hub/ferrowyn_asset_data.h"
#include "wallet/rest_client/response.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Items {

// A tile with one NFT.
class NftItem final : public Component {
public:
    using Asset = RestClient::Response::AssetItem<Data::FerrowynAssetData>;

    static void Build(Object& tile);

    void Setup(Asset newAsset);
    // Throws when it has none.
    const std::string& AssetId() const;
    // Compares without throwing, so tiles can be searched even when one has no asset; an empty
    // tile matches only an empty ID.
    bool Shows(std::string_view assetId) const { return asset.assetId == assetId; }

    Signal<const std::string&> transferEvent;  // with the asset's ID

    RawImage* image = nullptr;
    Text* titleText = nullptr;
    Button* transferButton = nullptr;

private:
    void OnStart() override;

    Text* rarityText = nullptr;
    Asset asset;
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Items
