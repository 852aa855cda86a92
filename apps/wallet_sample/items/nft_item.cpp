/*
 * Builds an NFT tile, fills it from an asset, picture included, and emits transferEvent with the
 * asset's ID when its button is pressed. Build sets the child pointers that Setup writes through,
 * so Setup needs a built tile.
 */
#include "wallet_sample/items/nft_item.h"

#include "wallet_sample/ui/gateway_picture.h"
#include "wallet_sample/ui/sample_style.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Items {

constexpr float kPictureSize = 152;

void NftItem::Build(Object& tile) {
    BoxOf(tile);
    DressAsCard(tile);
    tile.Add<LineLayout>(LineLayout::kColumn, 0, Insets::All(Space::kS));
    tile.Add<Entrance>();
    NftItem& item = tile.Add<NftItem>();
    Object& picture = AddBox(tile, "Picture", Sized(kPictureSize, kPictureSize));
    picture.Add<Image>(Palette::kWell, Space::kS);
    item.image = &picture.Add<RawImage>();
    item.image->keepShape = true;
    AddSpring(tile);
    item.titleText = &AddText(tile, "Title", "", kHeadingText.OfSize(38));
    item.rarityText = &AddText(tile, "Rarity", "", kCaptionText);
    AddSpring(tile);
    item.transferButton = AddButton(tile, "Send", "Send", ButtonKind::Secondary).button;
}

void NftItem::Setup(Asset newAsset) {
    asset = std::move(newAsset);
    // An asset without an ID cannot be sent even if it is marked transferable, so a press does not
    // run into the exception in AssetId.
    transferButton->interactable = asset.isTransferable && !asset.assetId.empty();
    titleText->text = asset.name;
    rarityText->text = asset.data.rarity;
    Tools::FetchPicture(*image, asset.data.imageKey);
}

const std::string& NftItem::AssetId() const {
    // A tile that was never set up also ends here, as its ID is still empty.
    if (asset.assetId.empty()) throw std::runtime_error("Asset not found.");
    return asset.assetId;
}

void NftItem::OnStart() {
    transferButton->onClick.Connect(this, [this] { transferEvent.Emit(AssetId()); });
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Items
