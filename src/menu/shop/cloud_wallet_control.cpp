/*
 * Handles purchases paid in WAX and the check that a player holds an NFT of the needed rarity.
 * BuyItem lets one payment run at a time: Pay sends the tokens or throws, and only after it
 * returns does FinishWAXTransaction grant the item, save and refresh the shop. The wallet session
 * and settings are loaded on start and saved on quit, and account data is read from that shared
 * session.
 */
#include "menu/shop/cloud_wallet_control.h"

#include "base/enum_names.h"
#include "engine/audio/mixer.h"
#include "engine/scene/app.h"
#include "menu/home/menu_panel.h"
#include "menu/shop/shop_manager.h"
#include "profile/profile_hooks.h"
#include "profile/save/save_manager.h"
#include "wallet/atomic_hub/atomic_assets.h"
#include "wallet/atomic_hub/ferrowyn_asset_data.h"
#include "wallet/stores/application_settings.h"
#include "wallet/stores/session.h"
#include "wallet/wax/tallowgrin_runtime.h"

namespace Quorvane::Vantrel {
namespace {

using Samples::TallowgrinWallet::Scripts::Session;
using Samples::TallowgrinWallet::Scripts::Data::FerrowynAssetData;
using Wax::Payload::BalanceInfo;

constexpr const char* kNoBalance = "Balance not found";

// Throwing here is how the rarity check and the payment fail when no wallet session exists.
const Wax::Payload::AuthenticationPayloadData& Account() {
    if (!Session::HasUserAccount()) throw std::runtime_error("No wallet is logged in on this device.");
    return *Session::UserAccount();
}

bool HasRarity(const FerrowynAssetData& nft, const std::string& rarity) {
    LogError("NFT: {} {}", nft.name, nft.rarity);
    if (nft.rarity == rarity) LogInfo("Rarity Match");
    return nft.rarity == rarity;
}

}  // namespace

Task<bool> CloudWalletControl::CheckNFTRarity(ItemRarity rarity) {
    // An item without a rarity passes at once: the right side is not evaluated, so no wallet is
    // needed and nftRarityExists keeps its earlier value. Otherwise the enum's name must equal the
    // NFT's rarity text exactly, including case.
    co_return rarity == ItemRarity::None || co_await CheckIfNFTRarityExists(std::string(EnumName(rarity)));
}

Task<bool> CloudWalletControl::CheckIfNFTRarityExists(std::string rarity) {
    // Cleared before the request, so that a throw while fetching cannot leave the previous check's
    // answer standing.
    nftRarityExists = false;
    const auto answer =
        co_await AtomicHub::AtomicAssets::GetUserAssets<FerrowynAssetData>(Account().userAccount, {}, Watch());
    if (!answer.success) LogInfo("NFT Fetching failed");
    nftRarityExists = answer.success && std::ranges::any_of(answer.data, [&](const auto& asset) {
                          return HasRarity(asset.data, rarity);
                      });
    co_return nftRarityExists;
}

Task<> CloudWalletControl::BuyItem(float amount, std::string itemID) {
    // Tests and sets the flag in one step, before the first suspension, so a second tap during the
    // payment returns without paying again.
    if (std::exchange(isPaying, true)) co_return;
    try {
        co_await Pay(amount);
        LogError("WAX Transaction Successfull");
        FinishWAXTransaction(itemID);
    } catch (const std::exception& failure) {
        LogError("WAX transaction failed: {}", failure.what());
        const ShopManager& shop = *ShopManager::Instance();
        shop.transactionPanel->Refuse(shop.GetItemByID(itemID).item, "WAX Transaction Failed");
    }
    isPaying = false;
}

Task<> CloudWalletControl::Pay(float amount) const {
    if (ClientCloudWalletAddress.empty()) throw std::runtime_error("To Account is empty");
    LogError("amount: {}", amount);
    const auto& balances = Account().balance;
    // The wallet's own balance entry supplies the token contract and symbol for the transfer, so a
    // wallet with no WAX entry fails here, before anything is sent.
    const auto wax = std::ranges::find(balances, "WAX", &BalanceInfo::symbol);
    if (wax == balances.end()) throw std::runtime_error(kNoBalance);
    co_await Wax::TallowgrinRuntime::Instance()->tallowgrin->TransferToken(ClientCloudWalletAddress, amount,
                                                                           wax->contract, wax->symbol, memoText);
}

void CloudWalletControl::FinishWAXTransaction(const std::string& itemID) const {
    ShopManager& shop = *ShopManager::Instance();
    const ItemBase* item = shop.GetItemByID(itemID).item;
    const auto* pack = item ? item->As<CreditsPackItem>() : nullptr;
    if (itemID == ItemIds::kXpBoost) MenuPanel::instance()->InitialiseXPbooster();
    PlaySound(pack ? "ui/cash" : "ui/buy");
    // A credits pack adds its reward amount and is not recorded as owned; everything else is
    // unlocked by ID. The save comes next, before the shop is redrawn.
    pack ? LiveProfile().AddCredits(pack->rewardAmount) : LiveProfile().UnlockItem(itemID);
    SaveManager::instance()->AutoSave();
    shop.UpdateHUDData();
    shop.DisplayItems();
}

void CloudWalletControl::ShowWAXBalance() {
    const auto& account = Session::UserAccount();
    if (!account || account->balance.empty()) return LogError(kNoBalance);
    LogError("WAX Balance: {} {}", account->balance.front().symbol, account->balance.front().balance);
}

void CloudWalletControl::OnWake() {
    // A duplicate instance stops here, so the logout and quit handlers are connected just once.
    if (!BecomeLastingInstance()) return;
    // The next player on this device must be able to link a wallet of their own.
    Service<ProfileHooks>().onHideMenu.Connect(this, [this] { CloudWalletLoggedIn = false; });
    App::Current().onQuit.Connect(this, [] {
        Session::Save();
        ApplicationSettings::Save();
    });
}

void CloudWalletControl::OnStart() {
    ApplicationSettings::Setup();
    Session::Setup();
}

}  // namespace Quorvane::Vantrel
