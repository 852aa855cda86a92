/*
 * Draws an item's picture into a frame, choosing the style by the kind of item.
 */
#include "menu/shop/item_picture.h"

#include "menu/rarity_colour.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

Image& AddItemPicture(Object& frame, const ItemBase& item) {
    const bool hasBackground = item.As<AvatarItem>() || item.As<BannerItem>();
    // The rays are added before the picture so that they lie behind it. Avatars and banners fill
    // the whole frame and would hide them.
    if (!hasBackground) AddPicture(frame, "Rays", "icons/rewards/rays.svg", Fill(), RarityColour(item.rarity));
    Image& picture = AddPicture(frame, "Picture", item.itemImage, Fill(Insets::All(hasBackground ? 0 : Space::kXS)));
    if (hasBackground) {
        picture.fit = Image::Fit::Cover;
        picture.cornerRadius = Space::kS;
    }
    return picture;
}

}  // namespace Quorvane::Vantrel
