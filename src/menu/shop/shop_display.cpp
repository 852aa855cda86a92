/*
 * Fills the shop page with tabs and tiles, and dresses the tiles by what the player owns and what
 * the wallet says. Open leads to DisplayItems, which makes the tabs once and starts a showing of
 * the whole catalogue; a tab click starts a showing of its own list. A showing is a coroutine that
 * can pause at a wallet check, so the showings counter decides which one may go on.
 */
#include "base/enum_names.h"
#include "base/text.h"
#include "engine/ui/controls/scroll_view.h"
#include "kit/messages/message_lines.h"
#include "menu/shop/cloud_wallet_control.h"
#include "menu/shop/shop_manager.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {
namespace {

constexpr const char* kAllItems = "All Items";

ShopManager::Items Listed(const auto& items) {
    return {items.begin(), items.end()};
}

}  // namespace

void ShopManager::Open() {
    ToggleTransactionPanel(false);
    ShopPanel->SetActive(true);
    ShopItemParent->GetInParent<ScrollView>()->ScrollTo(0);
    UpdateHUDData();
    DisplayItems();
}

void ShopManager::DisplayItems() {
    DisplayAllCategory();
    DisplayItemCategory("Crates", Listed(allIShopItems.crate), "gift");
    DisplayItemCategory("Banners", Listed(allIShopItems.banners), "star");
    DisplayItemCategory("Avatars", Listed(allIShopItems.avatars), "user");
    DisplayItemCategory("Boosters", Listed(allIShopItems.boosters), "bolt");
    DisplayItemCategory("Credit Packs", Listed(allIShopItems.creditsPacks), "wallet");
    ToggleOffAllHighlightedCategoryButtons();
    allButton->ToggleHighlight(true);
    if (auto* warning = WarningText::instance()) warning->DisableText();
}

void ShopManager::DisplayAllCategory() {
    if (!allButton) allButton = &InitialiseCategoryButtons(kAllItems, allItems, "shop");
    shopTitleText->text = ToUpper(kAllItems);
    DisplayCategoryItems(allItems, true);
}

// The tab itself is the record that a category exists, so a second Open finds it by name and does
// not build it again.
void ShopManager::DisplayItemCategory(const std::string& name, Items items, std::string_view icon) {
    if (!ShopTypeParent->Find(name)) InitialiseCategoryButtons(name, std::move(items), icon);
}

ShopCategoryButton& ShopManager::InitialiseCategoryButtons(const std::string& name, Items items,
                                                           std::string_view icon) {
    ShopCategoryButton& tab = ShopCategoryButton::Build(*ShopTypeParent, name, icon);
    // The handler holds its own copies of name and items, because both parameters are gone by the
    // time of a click.
    tab.widget->button->onClick.Connect(this, [this, name, items] {
        shopTitleText->text = ToUpper(name);
        ShopItemParent->GetInParent<ScrollView>()->ScrollTo(0);
        DisplayCategoryItems(items, true);
    });
    return *shopCategoryButtons.emplace_back(&tab);
}

// A wallet that cannot be asked locks the WAX items, and hides none of the others.
Task<> ShopManager::DisplayCategoryItems(Items items, bool clearExisting) {
    // Each showing takes a number. If one tab starts showing 4 and another starts 5 while 4 waits,
    // 4 wakes to find the counter at 5 and ends before it touches tiles that 5 has cleared away.
    const int showing = ++showings;
    if (clearExisting) ShopItemParent->DestroyChildren();
    walletWait->SetActive(true);
    walletTrouble->SetActive(false);
    bool walletAnswers = true;
    for (const ItemBase* item : items) {
        ShopItemsButton& tile = ShopItemsButton::Build(*ShopItemParent, *item);
        if (!DressTile(tile, *item)) continue;
        std::optional<bool> passes;
        // After one failed check the wallet is not asked again: passes stays empty, and each later
        // tile that needs it is locked at once.
        if (walletAnswers) passes = co_await AskForNft(item->rarity);
        if (showing != showings) co_return;
        walletAnswers = passes.has_value();
        if (!passes.value_or(false)) tile.ShowLocked(fmt::format("{} NFT", EnumName(item->rarity)));
    }
    walletTrouble->SetActive(!walletAnswers);
    walletWait->SetActive(false);
    RefreshAllItems();
}

Task<std::optional<bool>> ShopManager::AskForNft(ItemRarity rarity) {
    try {
        co_return co_await CloudWalletControl::Instance()->CheckNFTRarity(rarity);
    } catch (const std::exception&) {
        LogFailure(std::current_exception());
        co_return std::nullopt;
    }
}

// The order of the cases matters. A booster keeps its price and stock even when owned, since it
// can be bought again; an owned item needs no wallet check; only an unowned WAX item with a linked
// wallet returns true and goes on to AskForNft.
bool ShopManager::DressTile(ShopItemsButton& tile, const ItemBase& item) {
    if (const auto* booster = item.As<BoosterItem>()) {
        tile.ShowBoosterStock(*booster);
    } else if (isItemUnlocked(item.itemID)) {
        tile.ShowOwned();
    } else if (item.isWAXItem) {
        tile.ShowWaxPrice();
        if (!LiveProfile().ReturnCloudWalletID().empty()) return true;
        tile.ShowLocked("Link a wallet");
    }
    return false;
}

void ShopManager::ToggleOffAllHighlightedCategoryButtons() const {
    for (const ShopCategoryButton* tab : shopCategoryButtons) tab->ToggleHighlight(false);
}

void ShopManager::OnSortOrderChanged() {
    SortOrder = sortDropdown->Options()[sortDropdown->Value()];
    RefreshAllItems();
}

void ShopManager::RefreshAllItems() const {
    int place = 0;
    for (Object* tile : SortItemTransforms(ShopItemParent->Children())) tile->SetSiblingIndex(place++);
}

}  // namespace Quorvane::Vantrel
