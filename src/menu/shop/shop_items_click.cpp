/*
 * Decides what a tap on a tile leads to. A WAX item starts BuyWithWax, which waits for the wallet;
 * others are checked against credits, timer and crate, then either refused or offered in the
 * transaction panel. The panel's confirm button, by way of ShopManager::FinishItemTransaction,
 * comes back here to buy and equip.
 */
#include "base/enum_names.h"
#include "menu/shop/cloud_wallet_control.h"
#include "menu/shop/shop_items_button.h"
#include "menu/shop/shop_manager.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {

void ShopItemsButton::OnButtonClick() {
    if (item->isWAXItem) {
        // A second tap while the check is under way is dropped, so a tile runs one wallet purchase
        // at a time.
        if (!waxClick.IsRunning()) waxClick = StartRoutine(BuyWithWax());
    } else if (std::string reason = WhyNotForCredits(); !reason.empty()) {
        ShopManager::Instance()->transactionPanel->Refuse(item, std::move(reason));
    } else {
        ShowTransactionPanel(*item);
    }
}

std::string ShopItemsButton::WhyNotForCredits() const {
    if (!ShopManager::CanAfford(*item)) return "Insufficient credits";
    if (const auto* booster = item->As<BoosterItem>();
        booster && booster->hasTimer && ShopManager::isItemUnlocked(GetItemID()))
        return "Item already active. Please wait for timer to expire.";
    if (ShopManager::Instance()->IsSpentCrate(*item)) return "You already own everything in this crate.";
    return {};
}

Routine ShopItemsButton::BuyWithWax() {
    ShopManager& shop = *ShopManager::Instance();
    CloudWalletControl& wallet = *CloudWalletControl::Instance();
    if (LiveProfile().ReturnCloudWalletID().empty()) {
        shop.transactionPanel->Refuse(item, "Link your CloudWallet account via Settings menu to buy this item.");
    } else if (co_await wallet.CheckNFTRarity(item->rarity)) {
        shop.ToggleTransactionPanel(false);
        wallet.BuyItem(item->costAmount, GetItemID());
    } else {
        shop.transactionPanel->Refuse(
            item, fmt::format("You need to have a {} NFT to purchase this item.", EnumName(item->rarity)));
    }
}

void ShopItemsButton::ShowTransactionPanel(const ItemBase& offered) {
    ShopManager& shop = *ShopManager::Instance();
    // The confirm button does not know the tile, so the shop has to remember it before the
    // question appears.
    shop.selectedShopItemButton = this;
    shop.transactionPanel->Ask(
        offered, offered.isFree ? fmt::format("Claim {} for Free.", offered.itemName)
                                : fmt::format("Buy {} for {} credits?", offered.itemName, offered.costAmount));
}

void ShopItemsButton::FinishItemTransaction() const {
    ShopManager& shop = *ShopManager::Instance();
    // Buying a credit pack or a crate does not record its own ID as owned, so it passes as not
    // unlocked and is paid for again. Boosters do get recorded and must be named here. An owned
    // avatar or banner skips the payment.
    if (item->As<BoosterItem>() || !ShopManager::isItemUnlocked(GetItemID())) shop.BuyItem(*item);
    if (GetItemID() == "Banner") {
        LogInfo(" plseasdfnhajs");
    } else if (!item->As<CreditsPackItem>()) {
        itemPriceobject->SetActive(false);
        ShopManager::isEquipped(GetItemID()) ? shop.UnequipItem(*item) : shop.EquipItem(*item);
    }
    RefreshButton();
}

}  // namespace Quorvane::Vantrel
