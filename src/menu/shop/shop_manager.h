#pragma once

#include "base/task.h"
#include "catalog/items/item_catalog.h"
#include "engine/scene/singleton.h"
#include "menu/progress/progress_counters.h"
#include "menu/shop/shop_category_button.h"
#include "menu/shop/shop_items_button.h"
#include "menu/shop/transaction_panel.h"

namespace Quorvane::Vantrel {

// The shop. It lasts for the whole run, and so does its page.
class ShopManager final : public Singleton<ShopManager> {
public:
    using Items = std::vector<const ItemBase*>;

    struct Listing {
        const ItemBase* item = nullptr;
        std::string_view category = "None";
    };

    explicit ShopManager(const ItemDatabase& catalogue = ItemCatalog::Get().shop);

    // Looking up: shop_manager.cpp. Armour is not searched.
    Listing GetItemByID(std::string_view itemID) const;
    std::string_view GetItemCategory(const ItemBase& item) const { return GetItemByID(item.itemID).category; }
    const Items& GetAllItems() const { return allItems; }
    static bool isItemUnlocked(std::string_view itemID) { return GetUnlockedItemCount(itemID) > 0; }
    static bool isEquipped(std::string_view itemID);
    static int GetUnlockedItemCount(std::string_view itemID);
    static bool CanAfford(const ItemBase& item);
    bool IsSpentCrate(const ItemBase& item) const;  // nothing can be drawn from it

    // Buying and equipping: shop_manager.cpp.
    void FinishItemTransaction();
    void ToggleTransactionPanel(bool show) const { transactionPanel->GetObject().SetActive(show); }
    // Pays and grants. What cannot be afforded, and a spent crate, change nothing.
    void BuyItem(const ItemBase& item);
    // An avatar or banner that is on already comes off.
    void EquipItem(const ItemBase& item);
    void UnequipItem(const ItemBase& item);

    // The page: shop_display.cpp.
    void Open();
    void DisplayItems();
    void DisplayAllCategory();
    void DisplayItemCategory(const std::string& name, Items items, std::string_view icon);
    ShopCategoryButton& InitialiseCategoryButtons(const std::string& name, Items items, std::string_view icon);
    // It may wait for NFT checks; a later showing ends it.
    Task<> DisplayCategoryItems(Items items, bool clearExisting);
    void UpdateHUDData() const { counters.ShowAndReport(); }
    void ToggleOffAllHighlightedCategoryButtons() const;
    void OnSortOrderChanged();
    void RefreshAllItems() const;
    // Every order is the catalogue's.
    static std::vector<Object*> SortItemTransforms(std::vector<Object*> tiles) { return tiles; }

    const ItemDatabase& allIShopItems;
    RarityMapping rarityMap = ItemCatalog::Get().rarityMap;
    std::string SortOrder = "Category";
    Handle<ShopItemsButton> selectedShopItemButton;

    Object* ShopPanel = nullptr;
    Object* ShopTypeParent = nullptr;
    Object* ShopItemParent = nullptr;
    Dropdown* sortDropdown = nullptr;
    Text* shopTitleText = nullptr;
    ProgressCounters counters;
    TransactionPanel* transactionPanel = nullptr;
    Object* walletWait = nullptr;     // while a showing waits for an NFT check
    Object* walletTrouble = nullptr;  // after one has failed

private:
    void OnWake() override;

    void OpenCrate(const CrateItem& crate) const;
    // True for a tile whose look still depends on the NFT check.
    static bool DressTile(ShopItemsButton& tile, const ItemBase& item);
    // Whether the player holds an NFT of the rarity; nothing when the wallet cannot be asked.
    static Task<std::optional<bool>> AskForNft(ItemRarity rarity);

    Items allItems;
    std::vector<ShopCategoryButton*> shopCategoryButtons;
    ShopCategoryButton* allButton = nullptr;
    int showings = 0;
};

}  // namespace Quorvane::Vantrel
