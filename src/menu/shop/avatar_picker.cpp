/*
 * Builds the dialog in which the player puts on an avatar or a banner, from the shop's items and
 * the progression rewards. Toggle opens or closes it and brings the tiles up to date, adding a
 * tile for an item that has none yet. Each tile keeps just its item's ID and asks ShopManager what
 * is equipped or unlocked, so tiles need not know of one another.
 */
#include "menu/shop/avatar_picker.h"

#include "catalog/levels/progression_manager.h"
#include "engine/audio/mixer.h"
#include "menu/shop/shop_manager.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr Color kLockedTint{0.38f, 0.38f, 0.46f};

Object& AddShelf(Object& list, const std::string& name, std::string heading, Vec2 cell) {
    AddText(list, name + "Heading", std::move(heading), kHeadingText.OfSize(34).Left().In(Palette::kMuted));
    Object& shelf = AddBox(list, name, Sized(kFill, kFit));
    shelf.Add<GridLayout>(cell, Space::kS).widenCells = true;
    return shelf;
}

Object& AddEquippedMark(Object& tile) {
    Object& mark = AddBox(tile, "Equipped");
    mark.Add<Image>(Palette::kGold, kControlRadius).outline = 6;
    Object& disc = AddBox(mark, "Disc", At(Anchor::kBottomRight, {-12, 12}, {48, 48}));
    disc.Add<Image>(Palette::kGold, Image::kRound);
    AddPicture(disc, "Check", IconPath("check"), Sized(32, 32), Palette::kInk);
    return mark;
}

}  // namespace

ProfileAvatarTile& ProfileAvatarTile::Build(Object& parent, std::string name) {
    Image& picture = AddPicture(parent, std::move(name), "", Fill());
    picture.fit = Image::Fit::Cover;
    picture.cornerRadius = kControlRadius;
    Object& object = picture.GetObject();
    ProfileAvatarTile& tile = object.Add<ProfileAvatarTile>();
    tile.AvatarIcon = &picture;
    tile.isLocked =
        &AddPicture(object, "Lock", IconPath("lock"), At(Anchor::kBottomRight, {-12, 12}, {44, 44})).GetObject();
    tile.equippedMark = &AddEquippedMark(object);
    MakeButton(object).button->onClick.Connect(&tile, &ProfileAvatarTile::Choose);
    return tile;
}

void ProfileAvatarTile::SetData(std::string icon, std::string ID, bool owned) {
    AvatarIcon->picture = std::move(icon);
    AvatarIcon->color = owned ? kWhite : kLockedTint;
    itemID = std::move(ID);
    isLocked->SetActive(!owned);
    // Sets the equipped mark for the new item at once, without waiting for the next frame.
    OnFrame();
}

// Choosing another tile takes this one off.
void ProfileAvatarTile::OnFrame() {
    equippedMark->SetActive(ShopManager::isEquipped(itemID));
}

void ProfileAvatarTile::Choose() const {
    ShopManager& shop = *ShopManager::Instance();
    // Ownership is asked for again at the tap, so an item bought since the last SetData can be
    // equipped even if its tile still shows the lock.
    if (!ShopManager::isItemUnlocked(itemID)) return shop.Open();
    const ItemBase* listed = shop.GetItemByID(itemID).item;
    // An item that can only be won is not in the shop's list, so its lookup there gives null and
    // the progression rewards supply it instead.
    shop.EquipItem(listed ? *listed : *ProgressionManager::instance()->ReturnRewardItemBase(itemID));
    PlaySound("ui/equip");
}

AvatarPicker& AvatarPicker::Build(Object& parent) {
    const auto [root, body] = AddDialog(parent, "AvatarPicker", 1300);
    root.SetActive(false);
    AvatarPicker& picker = root.Add<AvatarPicker>();
    Object& bar = AddRow(body, "Bar", Sized(kFill, kTouchSize));
    AddText(bar, "Title", "YOUR LOOK", kTitleText.Left(), Sized(kFit, kFill));
    AddText(bar, "Hint", "Tap a locked one to visit the shop", kCaptionText.Right(), Fill());
    AddIconButton(bar, "Close", "close", ButtonKind::Secondary).button->onClick.Connect(&picker, &AvatarPicker::Toggle);
    Object& list = AddScrollList(body, "Shelves", Sized(kFill, 750));
    picker.avatarParent = &AddShelf(list, "Avatars", "AVATARS", {180, 184});
    picker.bannerParent = &AddShelf(list, "Banners", "BANNERS", {280, 104});
    return picker;
}

void AvatarPicker::Toggle() {
    GetObject().SetActive(!GetObject().IsActive());
    // Runs on closing as well as on opening. That is harmless, since ShowTile reuses the tiles it
    // finds.
    SetupAvatarButtons();
}

void AvatarPicker::SetupAvatarButtons() const {
    const ItemDatabase& shop = ShopManager::Instance()->allIShopItems;
    // The order decides where new tiles go: bought avatars come before won ones, but won banners
    // come before bought ones. Rewards of other kinds are skipped.
    for (const ItemBase* avatar : shop.avatars) ShowTile(*avatar);
    for (const ItemBase* reward : ProgressionManager::instance()->rewardsList.rewardsList) {
        if (reward->As<AvatarItem>() || reward->As<BannerItem>()) ShowTile(*reward);
    }
    for (const ItemBase* banner : shop.banners) ShowTile(*banner);
}

void AvatarPicker::ShowTile(const ItemBase& item) const {
    Object& shelf = item.As<BannerItem>() ? *bannerParent : *avatarParent;
    // Tiles are named by item ID, which is how a later call finds them. An item listed both in the
    // shop and among the rewards therefore gets one tile, and reopening the picker only refreshes
    // its picture and lock.
    const Object* known = shelf.Find(item.itemID);
    ProfileAvatarTile& tile = known ? *known->Get<ProfileAvatarTile>() : ProfileAvatarTile::Build(shelf, item.itemID);
    tile.SetData(item.itemImage, item.itemID, LiveProfile().IsItemUnlocked(item.itemID));
}

}  // namespace Quorvane::Vantrel
