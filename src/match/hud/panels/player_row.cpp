/*
 * Defines how one row of the room panel is put together and how its banner and status change.
 * Recipe gives a template that builds the card and stores the pointers which the Show methods and
 * the room panel write through, so a row is usable only after its recipe has run.
 */
#include "match/hud/panels/player_row.h"

#include "catalog/items/item_catalog.h"
#include "kit/style/style.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

Template PlayerRow::Recipe() {
    return {"Player", [](Object& object) {
                object.Add<Box>(Sized(kFill, 72));
                DressAsCard(object);
                auto& row = object.Add<PlayerRow>();
                // The row starts with no picture and this plain colour. ShowBanner replaces the
                // picture alone.
                row.banner = &object.Add<Image>(std::string(), Color::Hex(0x747488));
                row.banner->fit = Image::Fit::Cover;
                row.banner->cornerRadius = kControlRadius;
                object.Add<LineLayout>(LineLayout::kRow, Space::kXS, Insets::Sides(Space::kS, 0));
                const TextLook look = kHeadingText.OfSize(kSmallestText).Outlined();
                // The name takes all the width that the status, fitted to its text, leaves over.
                row.nameText = &AddText(object, "Name", "", look.OfSize(36).Left(), Sized(kFill, kFill));
                row.statusText = &AddText(object, "Status", "", look, Sized(kFit, kFill));
            }};
}

void PlayerRow::ShowBanner(std::string_view bannerID) const {
    if (const BannerItem* found = FindItem(ItemCatalog::Get().shop.banners, bannerID))
        banner->picture = found->BannerImage;
}

void PlayerRow::ShowStatus(std::string status, Color color) const {
    statusText->text = std::move(status);
    statusText->color = color;
}

}  // namespace Quorvane::Vantrel
