#pragma once

#include "base/task.h"
#include "catalog/items/item.h"
#include "engine/scene/singleton.h"
#include "wallet/wallet_settings.h"

namespace Quorvane::Vantrel {

// Sells for WAX to whoever holds an NFT of the item's rarity, and keeps the wallet's stores across runs.
class CloudWalletControl final : public Singleton<CloudWalletControl> {
public:
    // Fails without a wallet session, or when the indexer cannot be reached.
    Task<bool> CheckNFTRarity(ItemRarity rarity);
    // Looks at the first 50 NFTs only.
    Task<bool> CheckIfNFTRarityExists(std::string rarity);
    // Does nothing while another purchase is under way.
    Task<> BuyItem(float amount, std::string itemID);
    void FinishWAXTransaction(const std::string& itemID) const;
    static void ShowWAXBalance();

    std::string ClientCloudWalletAddress = Service<WalletSettings>().payee;
    std::string memoText = "Pelvarix WAX purchase";
    bool CloudWalletLoggedIn = false;  // by a wallet login or a link, since the last logout
    bool nftRarityExists = false;      // the last check's answer

private:
    void OnWake() override;
    void OnStart() override;

    Task<> Pay(float amount) const;

    bool isPaying = false;
};

}  // namespace Quorvane::Vantrel
