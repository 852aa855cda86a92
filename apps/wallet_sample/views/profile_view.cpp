/*
 * Fills the profile with the session's account and runs its refreshes and transfers. Initialize
 * shows the stored balances and starts fetching the NFTs, and OnStart connects the buttons. The
 * rows and tiles report back through events that start coroutines here, whose tasks are dropped,
 * so each coroutine turns its own errors into alerts. The session holds the balances; the rows are
 * drawn from it.
 */
#include "wallet_sample/views/profile_view.h"

#include "base/url.h"
#include "engine/platform/system_browser.h"
#include "wallet/atomic_hub/atomic_assets.h"
#include "wallet/stores/session.h"
#include "wallet/wax/tallowgrin_runtime.h"
#include "wallet_sample/popups/alert_popup.h"
#include "wallet_sample/popups/transfer_nft_popup.h"
#include "wallet_sample/popups/transfer_token_popup.h"
#include "wallet_sample/ui/gateway_picture.h"
#include "wallet_sample/ui/number_format.h"
#include "wallet_sample/ui/ui_safe_area_fitter.h"
#include "wallet_sample/views/authentication_view.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::View {
namespace {

using namespace Items;
using namespace Popup;
using Wax::Payload::BalanceInfo;

void ConfirmLogout() {
    AlertPopup::Offer("Confirm Logout", "Are you sure you want to logout?", "Logout", [] {
        // The session is deleted only once the user confirms, and before the login view replaces
        // this one.
        Session::Delete();
        UIManager::Instance()->ShowView<AuthenticationView>();
    });
}

void ReportTransfer(std::string_view goods, const std::string& transactionId) {
    const std::string url = Service<WalletSettings>().explorerUrl + PercentEncode(transactionId);
    // The handler holds its own copy of the address, because the button can be pressed long after
    // this function has returned.
    AlertPopup::Offer("Transfer Successful",
                      fmt::format("{} transferred successfully\nTransaction ID: {}", goods, transactionId),
                      "Open Transaction", [url] { Service<SystemBrowser>().Open(url); });
}

// Empty when the account has none for that contract.
const BalanceInfo* StoredBalance(std::string_view contract) {
    // The result points into the session's own vector and must not be kept once that vector
    // changes.
    const std::vector<BalanceInfo>& balances = Session::UserAccount()->balance;
    const auto entry = std::ranges::find(balances, contract, &BalanceInfo::contract);
    return entry == balances.end() ? nullptr : &*entry;
}

}  // namespace

void ProfileView::Initialize(const Abstraction::IInitializationArgs*) {
    ShowAccount();
    FetchNfts();
}

void ProfileView::OnStart() {
    Tools::UISafeAreaFitter::FitInSafeArea(*mainContainer, Tools::FitmentType::Top);
    logoutButton->onClick.Connect(ConfirmLogout);
    refreshNftsButton->onClick.Connect(this, [this] { FetchNfts(); });
    tokenTransferButton->onClick.Connect(this, [this] { TransferToken(); });
}

void ProfileView::ShowAccount() {
    const Wax::Payload::AuthenticationPayloadData& account = *Session::UserAccount();
    accountText->text = account.userAccount;
    trustScoreText->text = Tools::NumberFormat::Invariant().Write(account.trustScore);
    // balanceItems holds plain pointers to components on these children, so the two are emptied
    // together.
    balanceItemsContainer->DestroyChildren();
    balanceItems.clear();
    for (const BalanceInfo& entry : account.balance) {
        auto* row = Instantiate({"Balance", BalanceItem::Build}, balanceItemsContainer).Get<BalanceItem>();
        row->refreshEvent.Connect(this, [this](const std::string& contract) { RefreshBalance(contract); });
        row->Setup(&entry);
        balanceItems.push_back(row);
    }
    // Not awaited: the account shows at once and the picture follows when it comes.
    Tools::FetchPicture(*avatarImage, account.avatarUrl);
}

Task<> ProfileView::FetchNfts() {
    // The old tiles go before the request, so a failed refresh leaves an empty list and not an
    // outdated one.
    container->DestroyChildren();
    items.clear();
    ShowLoading(true);
    try {
        const auto answer = co_await AtomicHub::AtomicAssets::GetUserAssets<Data::FerrowynAssetData>(
            Session::UserAccount()->userAccount, {}, Watch());
        // An answer that came but reports no success takes the same path as a failed request.
        if (!answer.success) throw std::runtime_error("Result is not success");
        for (const NftItem::Asset& asset : answer.data) AddNft(asset);
        // Set even when there are tiles; ShowLoading decides whether the text is seen.
        emptyText->text = "This wallet holds no NFTs.";
    } catch (const std::exception& error) {
        emptyText->text = "The NFTs could not be fetched.";
        AlertPopup::Show("Failed to Retrieve NFTs", error.what());
    }
    // Stands after the try block so that success and failure both stop the spinner and free the
    // refresh button.
    ShowLoading(false);
}

// A second fetch beside the first would list everything twice.
void ProfileView::ShowLoading(bool loading) const {
    loadingIndicator->SetActive(loading);
    refreshNftsButton->interactable = !loading;
    // Stays hidden while loading, when an empty list does not yet mean that there are no NFTs.
    emptyText->GetObject().SetActive(!loading && items.empty());
}

void ProfileView::AddNft(const NftItem::Asset& asset) {
    NftItem* tile = items.emplace_back(Instantiate({"NFT", NftItem::Build}, container).Get<NftItem>());
    tile->transferEvent.Connect(this, [this](const std::string& assetId) { TransferNft(assetId); });
    tile->Setup(asset);
}

void ProfileView::RemoveNft(std::string_view assetId) {
    const auto tile = std::ranges::find_if(items, [&](const NftItem* item) { return item->Shows(assetId); });
    if (tile == items.end()) throw std::runtime_error("Item not found");
    (*tile)->GetObject().Destroy();
    // The pointer leaves the list together with its object, as later searches call Shows on every
    // entry.
    items.erase(tile);
    emptyText->GetObject().SetActive(items.empty());
}

// The contract is taken by value, since the event only lends it and it is needed after the await.
Task<> ProfileView::RefreshBalance(std::string contract) try {
    const auto found = std::ranges::find(balanceItems, contract, [](auto* item) { return item->balanceInfo.contract; });
    if (found == balanceItems.end()) throw std::runtime_error("Balance item not found");
    // The row can be destroyed during the await, for example when the view closes, so a handle is
    // kept in place of the pointer and tested afterwards.
    const Handle<BalanceItem> row = *found;
    row->SetPlaceholder("------");

    Wax::Tallowgrin& wallet = *Wax::TallowgrinRuntime::Instance()->tallowgrin;
    const auto refreshed = co_await wallet.RefreshBalance(contract, Session::UserAccount()->userAccount);
    // The session is updated and saved even if the row has gone. This comes before Setup, which
    // shows what StoredBalance then finds there, or gets null if the contract has no entry.
    Session::UserAccount()->UpdateBalance(refreshed.balance);
    Session::Save();
    if (row) row->Setup(StoredBalance(contract));
} catch (const std::exception& error) {
    AlertPopup::Show("Failed to Refresh Balance", error.what());
}

Task<> ProfileView::TransferToken() try {
    const auto transfer = co_await UIManager::Instance()->ShowPopup<TransferTokenPopup>().AwaitResult();
    ReportTransfer("Token", transfer.transactionId);
    // Runs on by itself and shows its own alert if it fails, so the transfer still counts as
    // successful.
    RefreshBalance(transfer.tokenContract);
} catch (const TaskCancelled&) {
} catch (const std::exception& error) {
    AlertPopup::Show("Error", error.what());
}

Task<> ProfileView::TransferNft(std::string assetId) try {
    // A local of the coroutine, so it outlives the ShowPopup call that reads it.
    const TransferNFTPopup::InitializationArgs args(assetId);
    const auto transfer = co_await UIManager::Instance()->ShowPopup<TransferNFTPopup>(args).AwaitResult();
    // The tile is removed here without a new fetch, so the list is right before the report
    // appears.
    RemoveNft(assetId);
    ReportTransfer("Asset", transfer.transactionId);
} catch (const TaskCancelled&) {
} catch (const std::exception& error) {
    AlertPopup::Show("Error", error.what());
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::View
