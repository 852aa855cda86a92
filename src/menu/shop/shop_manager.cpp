/*
 * Keeps the shop's list of items and carries out purchases, crate openings and equipping on the
 * live profile. The confirm button calls FinishItemTransaction, which goes through the chosen tile
 * to BuyItem and then to EquipItem or UnequipItem, and finally rebuilds the page. Profile changes
 * are made before AutoSave is called, so that a save sees payment and goods together.
 */
#include "menu/shop/shop_manager.h"

#include "engine/audio/mixer.h"
#include "menu/home/menu_panel.h"
#include "menu/shop/crate_draw.h"
#include "profile/objectives/objective_manager.h"
#include "profile/profile_hooks.h"
#include "profile/rewards/reward_handler.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {
namespace {

std::string_view CategoryOf(const ItemBase& item) {
    switch (item.itemType) {
        case ItemType::Banners: return "Banner";
        case ItemType::Avatars: return "Avatar";
        case ItemType::CreditsPack: return "Credits Pack";
        case ItemType::Boosters: return "Boosters";
        default: return "Crates";
    }
}

// Adds one entry per copy with no check for duplicates, so two boosters of a kind are two entries.
// A credits pack returns first and leaves no entry.
void Grant(const ItemBase& item) {
    if (const auto* pack = item.As<CreditsPackItem>()) return LiveProfile().AddCredits(pack->rewardAmount);
    LiveProfile().unlockedItemIDs.push_back(item.itemID);
    if (item.itemID == ItemIds::kXpBoost) MenuPanel::instance()->InitialiseXPbooster();
    if (item.As<CustomizationItemSO>()) Service<ProfileHooks>().onArmourGranted.Emit();
}

}  // namespace

// Appends the kinds in the order of the call, which is the order of the tiles under All Items. The
// list holds pointers to the catalogue's items, so the catalogue must outlive the shop.
ShopManager::ShopManager(const ItemDatabase& catalogue) : allIShopItems(catalogue) {
    const auto list = [this](const auto&... kinds) {
        (allItems.insert(allItems.end(), kinds.begin(), kinds.end()), ...);
    };
    list(catalogue.banners, catalogue.avatars, catalogue.creditsPacks, catalogue.boosters, catalogue.crate);
}

void ShopManager::OnWake() {
    // Only the instance that becomes the lasting one connects, so a duplicate does not refresh the
    // header as well.
    if (BecomeLastingInstance()) Service<ProfileHooks>().onRefreshShopHeader.Connect(this, &ShopManager::UpdateHUDData);
}

ShopManager::Listing ShopManager::GetItemByID(std::string_view itemID) const {
    const ItemBase* item = FindItem(allItems, itemID);
    return item ? Listing{item, CategoryOf(*item)} : Listing{};
}

bool ShopManager::isEquipped(std::string_view itemID) {
    return itemID == LiveProfile().GetEquippedAvatar() || itemID == LiveProfile().GetEquippedBanner();
}

int ShopManager::GetUnlockedItemCount(std::string_view itemID) {
    return LiveProfile().GetItemCount(itemID);
}

bool ShopManager::CanAfford(const ItemBase& item) {
    return item.isFree || LiveProfile().Credits >= item.costAmount;
}

bool ShopManager::IsSpentCrate(const ItemBase& item) const {
    const auto* crate = item.As<CrateItem>();
    return crate && DrawablePool(*crate, rarityMap, LiveProfile()).empty();
}

void ShopManager::FinishItemTransaction() {
    // One question is good for one purchase, however many fingers answer it.
    if (const ShopItemsButton* tile = std::exchange(selectedShopItemButton, nullptr)) tile->FinishItemTransaction();
    ToggleTransactionPanel(false);
    UpdateHUDData();
    // Comes after the tile has finished, because it clears the tiles away and builds new ones.
    DisplayItems();
}

void ShopManager::BuyItem(const ItemBase& item) {
    // Both checks stand before the payment, so a refused purchase costs nothing. With 50 credits a
    // price of 50 passes and leaves 0, while 51 is refused.
    if (!CanAfford(item)) return LogWarning("Not enough credits to buy the item.");
    if (IsSpentCrate(item)) return;
    if (!item.isFree) LiveProfile().Credits -= item.costAmount;

    if (const auto* crate = item.As<CrateItem>()) {
        OpenCrate(*crate);
    } else {
        PlaySound(item.As<CreditsPackItem>() ? "ui/cash" : "ui/buy");
        Grant(item);
    }
    ObjectiveManager::Instance()->AddProgress(ObjectiveIds::kPurchase3Item, 1);
    SaveManager::instance()->AutoSave();
    RefreshAllItems();
}

void ShopManager::OpenCrate(const CrateItem& crate) const {
    // The draw is complete before anything is granted, since the pool is worked out from the
    // profile that Grant changes.
    const Items drawn = DrawFromPool(DrawablePool(crate, rarityMap, LiveProfile()), rarityMap, crate.itemCount);
    for (const ItemBase* item : drawn) Grant(*item);
    RewardHandler::Instance()->DropCrateItems(drawn, crate.itemName);
}

void ShopManager::EquipItem(const ItemBase& item) {
    if (!isItemUnlocked(item.itemID)) return;
    const std::string worn = isEquipped(item.itemID) ? "" : item.itemID;
    if (item.As<BannerItem>()) LiveProfile().SetEquippedBannerID(worn);
    if (item.As<AvatarItem>()) LiveProfile().SetEquippedAvatarID(worn);
    MenuPanel::instance()->ShowEquipped();
    RefreshAllItems();
    SaveManager::instance()->AutoSave();
}

// Compares IDs and not types, so an item that is not worn changes neither slot.
void ShopManager::UnequipItem(const ItemBase& item) {
    PlayerData& profile = LiveProfile();
    if (profile.GetEquippedBanner() == item.itemID) profile.SetEquippedBannerID({});
    if (profile.GetEquippedAvatar() == item.itemID) profile.SetEquippedAvatarID({});
    RefreshAllItems();
    SaveManager::instance()->AutoSave();
}

}  // namespace Quorvane::Vantrel
