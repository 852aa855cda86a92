/*
 * Builds the shop page and hands its parts to ShopManager. AddShop puts the manager on its own
 * object, then adds the bar, tabs, shelves and checkout, whose helpers store the pointers that
 * ShopManager::Open relies on, so the page must be complete before the first Open. AddShopScreen
 * does this once, reuses the lasting shop on later calls, and gives the home screen a button that
 * opens it.
 */
#include "menu/shop/shop_screen.h"

#include "menu/page.h"
#include "menu/shop/cloud_wallet_control.h"
#include "menu/shop/open_crate_popup.h"
#include "menu/shop/shop_manager.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr Vec2 kTileSize{264, 384};

void AddBarItems(Object& bar, ShopManager& shop) {
    shop.shopTitleText = &AddText(bar, "Category", "", kHeadingText.Left().In(Palette::kGold), Sized(kFit, kFill));
    // The title takes the index of the Spring, so that it stands before it in the bar. The bar
    // must already hold a child of that name.
    shop.shopTitleText->GetObject().SetSiblingIndex(bar.Find("Spring")->SiblingIndex());
    shop.sortDropdown = &AddDropdown(bar, "Sort", Sized(360, kTouchSize));
    shop.sortDropdown->SetOptions({"Category", "Price Low-High", "Price High-Low"});
    shop.sortDropdown->onValueChanged.Connect(&shop, [&shop](int) { shop.OnSortOrderChanged(); });
    // No choice changes the order, so it stays out of sight.
    shop.sortDropdown->GetObject().SetActive(false);
    shop.counters = ProgressCounters::Build(bar);
}

void AddTabs(Object& sheet, ShopManager& shop) {
    Object& panel = AddPanel(sheet, "Side", Sized(350, kFill));
    panel.Add<LineLayout>(LineLayout::kColumn, Space::kS, Insets::All(Space::kS));
    // DisplayItemCategory looks for tabs by name under this column, so anything else with a
    // category's name here would keep that tab from being built.
    shop.ShopTypeParent = &AddColumn(panel, "Tabs", Sized(kFill, kFit), Space::kXS);
    AddText(panel, "Hint", "To equip what you own, tap your portrait on the home screen.", kCaptionText.Wrapped(),
            Fill());
}

void AddShelves(Object& sheet, ShopManager& shop) {
    Object& list = AddScrollList(sheet, "Shelves", Fill(), Space::kL);
    // The grid must lie inside the scroll list, because the shop reaches the ScrollView through
    // the grid's parents. The spinner and the warning lie beside the grid, not in it, as a new
    // showing destroys the grid's children.
    shop.ShopItemParent = &AddBox(list, "Grid", Sized(kFill, kFit));
    shop.ShopItemParent->Add<GridLayout>(kTileSize, Space::kS).widenCells = true;
    shop.walletWait = &AddSpinner(list, "WalletWait");
    shop.walletTrouble = &AddText(list, "WalletTrouble",
                                  "Your wallet could not be checked, so its items stay locked. "
                                  "Check your connection, or link it again in the settings.",
                                  kBodyText.Wrapped().Outlined().In(Palette::kAlert))
                              .GetObject();
}

void AddCheckout(Object& page, ShopManager& shop) {
    TransactionPanel& panel = TransactionPanel::Build(page);
    // Only confirm goes on to the purchase; cancel and return just hide the panel, and the
    // remembered tile stays until the next question replaces it.
    panel.transactionConfirmButton->onClick.Connect(&shop, &ShopManager::FinishItemTransaction);
    for (Button* button : {panel.transactionCancelButton, panel.transactionReturnButton})
        button->onClick.Connect(&shop, [&shop] { shop.ToggleTransactionPanel(false); });
    shop.transactionPanel = &panel;
}

ShopManager& AddShop(Object& root) {
    ShopManager& shop = root.AddChild("ShopManager").Add<ShopManager>();
    const Page page = AddPage(shop.GetObject(), "Shop", "SHOP");
    shop.ShopPanel = &page.root;
    AddBarItems(page.bar, shop);
    Object& sheet = AddRow(page.content, "Wares", Fill());
    AddTabs(sheet, shop);
    AddShelves(sheet, shop);
    AddCheckout(page.root, shop);
    OpenCratePopup::Build(page.root);
    return shop;
}

}  // namespace

void AddShopScreen(Object& root, const HomeScreen& home) {
    root.AddChild("CloudWalletControl").Add<CloudWalletControl>();
    ShopManager& shop = ShopManager::Instance() ? *ShopManager::Instance() : AddShop(root);
    AddRailButton(home, "OpenShop", "shop", "SHOP", *shop.ShopPanel).button->onClick.Connect(&shop, &ShopManager::Open);
}

}  // namespace Quorvane::Vantrel
