/*
 * Lays out the profile as a narrow side column, with account, balances and logout, beside a wide
 * NFT panel. Build makes the columns and leaves each panel to a helper, which stores the pointers
 * that the rest of ProfileView fills, empties and connects. Texts that depend on the account start
 * out empty.
 */
#include "wallet_sample/ui/sample_style.h"
#include "wallet_sample/views/profile_view.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::View {
namespace {

constexpr float kSideWidth = 620;
constexpr float kAvatarSize = 144;
constexpr Vec2 kTileSize{320, 390};

// Gives the three panels the same spacing and padding; only the direction of their contents
// differs.
Object& AddSection(Object& parent, std::string name, const Placement& placement, LineLayout::Direction direction) {
    Object& panel = AddPanel(parent, std::move(name), placement);
    panel.Add<LineLayout>(direction, Space::kM, Insets::All(Space::kM + Space::kXS));
    return panel;
}

}  // namespace

void ProfileView::Build() {
    GetObject().Add<Entrance>(0.98f);
    // OnStart fits this box to the safe area, so everything on the screen has to lie inside it to
    // move along.
    mainContainer = &BoxOf(AddBox(GetObject(), "Profile"));
    Object& row = AddRow(mainContainer->GetObject(), "Columns", Fill(Insets::All(Space::kL)));
    Object& side = AddColumn(row, "Side", Sized(kSideWidth, kFill));
    // The order of these calls is the order in the column: account, balances, logout.
    BuildAccount(side);
    BuildBalances(side);
    logoutButton = AddButton(side, "Logout", "Log out", ButtonKind::Secondary).button;
    BuildNfts(row);
}

void ProfileView::BuildAccount(Object& column) {
    Object& panel = AddSection(column, "Account", Sized(kFill, kFit), LineLayout::kRow);
    Object& avatar = AddCard(panel, "Avatar", Sized(kAvatarSize, kAvatarSize));
    avatarImage = &avatar.Add<RawImage>();
    // Avatars come in any proportions, while the card is square.
    avatarImage->keepShape = true;

    Object& facts = AddColumn(panel, "Facts", Sized(kFill, kFit), Space::kXS);
    // Filled by ShowAccount, as is the score below.
    accountText = &AddText(facts, "Name", "", kTitleText.Left());
    Object& trust = AddRow(facts, "Trust", Sized(kFill, kFit), Space::kS, Anchor::kLeft);
    AddText(trust, "Label", "Trust score", kCaptionText, Sized(kFit, kFit));
    trustScoreText = &AddText(trust, "Score", "", kCaptionText.Left().In(kWhite).Bold());
}

void ProfileView::BuildBalances(Object& column) {
    Object& panel = AddSection(column, "Balances", Sized(kFill, kFill), LineLayout::kColumn);
    AddText(panel, "Heading", "Balances", kHeadingText.Left());
    // ShowAccount destroys everything in this list before it adds the rows, so the heading and the
    // send button are children of the panel and not of the list.
    balanceItemsContainer = &AddScrollList(panel, "List", Sized(kFill, kFill));
    tokenTransferButton = AddButton(panel, "Send tokens", "Send tokens", ButtonKind::Primary).button;
}

void ProfileView::BuildNfts(Object& row) {
    Object& panel = AddSection(row, "NFTs", Sized(kFill, kFill), LineLayout::kColumn);
    Object& heading = AddRow(panel, "Heading", Sized(kFill, kTouchSize));
    AddText(heading, "Title", "NFTs", kTitleText.Left());
    refreshNftsButton = AddIconButton(heading, "Refresh", "refresh", ButtonKind::Secondary).button;

    // FetchNfts empties this object on each refresh, so only tiles may go into it.
    container = &AddScrollView(panel, "List", Sized(kFill, kFill));
    container->Add<GridLayout>(kTileSize, Space::kM, Insets{.right = Space::kS}).widenCells = true;
    // The spinner and the text below belong to the panel, so they survive the emptying of the
    // list. Both float over it, and ShowLoading shows one, the other or, when there are tiles,
    // neither.
    loadingIndicator = &AddSpinner(panel, "Loading", Sized(kTouchSize, kTouchSize).Floating());
    emptyText = &AddText(panel, "Empty", "", kBodyText.In(Palette::kMuted), Fill().Floating());
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::View
