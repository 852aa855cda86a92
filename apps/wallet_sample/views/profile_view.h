/*
 * Declares the main screen after login. Build and its three helpers create the widgets, Initialize
 * fills them from the session, and the coroutines keep them up to date.
 */
#pragma once

#include "base/task.h"
#include "wallet_sample/items/balance_item.h"
#include "wallet_sample/items/nft_item.h"
#include "wallet_sample/ui/abstract_view.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::View {

// The account that is logged in, with its balances and NFTs.
class ProfileView final : public Abstraction::AbstractView {
public:
    static constexpr std::string_view kName = "ProfileView";

    void Build();
    void Initialize(const Abstraction::IInitializationArgs* args) override;

    // All null until Build has run. Initialize and OnStart use them without a check, so a new
    // widget needs its pointer set there.
    Box* mainContainer = nullptr;
    RawImage* avatarImage = nullptr;
    Text* accountText = nullptr;
    Text* trustScoreText = nullptr;
    Object* balanceItemsContainer = nullptr;
    Object* container = nullptr;
    Object* loadingIndicator = nullptr;
    Text* emptyText = nullptr;
    Button* tokenTransferButton = nullptr;
    Button* refreshNftsButton = nullptr;
    Button* logoutButton = nullptr;

    // Plain pointers to components that belong to the objects under `container` and
    // `balanceItemsContainer`. Whoever destroys those objects must take the entries out as well.
    std::vector<Items::NftItem*> items;
    std::vector<Items::BalanceItem*> balanceItems;

private:
    void BuildAccount(Object& column);
    void BuildBalances(Object& column);
    void BuildNfts(Object& row);

    void OnStart() override;
    void ShowAccount();
    Task<> FetchNfts();
    void ShowLoading(bool loading) const;
    void AddNft(const Items::NftItem::Asset& asset);
    void RemoveNft(std::string_view assetId);

    // The coroutines take their strings by value because they outlive the event that starts them.
    Task<> RefreshBalance(std::string contract);
    Task<> TransferToken();
    Task<> TransferNft(std::string assetId);
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::View
