/*
 * Builds a tile of the shop and changes its looks. Build lays out the card with its tags, lock,
 * spinner and both foot rows, the special parts hidden, and SetData then fills in the item.
 * ShopManager::DressTile later calls Show methods that switch these parts on or off, recolour and
 * relabel them. Nothing here undoes an owned or locked look; a new showing builds fresh tiles.
 * OnFrame keeps the spinner and the booster timer current.
 */
#include "menu/shop/shop_items_button.h"

#include "base/enum_names.h"
#include "base/text.h"
#include "menu/home/menu_panel.h"
#include "menu/progress/countdown.h"
#include "menu/rarity_colour.h"
#include "menu/shop/item_picture.h"
#include "menu/shop/shop_manager.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr float kPadding = 12;
constexpr Color kLockedFace{0, 0, 0, 0.8f};
constexpr Color kOwnedFace{0.5f, 0.5f, 0.5f, 1};

Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

// A small label over the picture. Its parent is what to show; that starts hidden.
Text& AddTag(Object& frame, std::string name, Vec2 corner) {
    Object& tag = Hidden(AddBox(frame, std::move(name), At(corner, {0, 0}, {kFit, 48})));
    tag.Add<Image>(Palette::kInk.WithAlpha(0.9f), Image::kRound).borderColor = Palette::kGold;
    tag.Add<LineLayout>(LineLayout::kRow, 0.f, Insets::Sides(Space::kS, 0));
    return AddText(tag, "Text", "", kHeadingText.OfSize(34).In(Palette::kGold), Sized(kFit, kFill));
}

// The way back from what AddTag returns: the text must stay a direct child of its tag, or the
// wrong box would be shown and hidden.
Object& TagOf(const Text& text) {
    return *text.GetObject().Parent();
}

}  // namespace

ShopItemsButton& ShopItemsButton::Build(Object& parent, const ItemBase& item) {
    const BuildScope scope;
    const Color rarity = RarityColour(item.rarity);
    Object& card = AddBox(parent, item.itemID);
    ShopItemsButton& tile = card.Add<ShopItemsButton>();
    tile.imageButton = &card.Add<Image>(Color{rarity.r * 0.5f, rarity.g * 0.5f, rarity.b * 0.6f}, kControlRadius);
    tile.imageButton->bottomTint = {0.26f, 0.24f, 0.36f};
    tile.imageButton->borderColor = rarity.WithAlpha(0.6f);
    tile.itemButton = MakeButton(card).button;
    tile.itemButton->onClick.Connect(&tile, &ShopItemsButton::OnButtonClick);
    // A grid cell is 384 high: less 24 of padding, 48 for the name, 46 for the rarity and 60 for
    // the foot, 206 are left for the picture.
    card.Add<LineLayout>(LineLayout::kColumn, 0.f, Insets::All(kPadding));

    Object& frame = AddBox(card, "Frame");
    tile.itemIcon = &AddItemPicture(frame, item);
    tile.AddMarks(frame);
    tile.itemNameText = &AddText(card, "Name", "", kHeadingText.OfSize(34).Aligned(Anchor::kBottom), Sized(kFill, 48));
    const std::string_view grade = item.rarity == ItemRarity::None ? "" : EnumName(item.rarity);
    AddText(card, "Rarity", std::string(grade), kCaptionText.In(rarity).Aligned(Anchor::kTop), Sized(kFill, 46));
    tile.AddFoot(card);
    tile.SetData(item);
    return tile;
}

void ShopItemsButton::AddMarks(Object& frame) {
    ownedAmtText = &AddTag(frame, "Stock", Anchor::kTopRight);
    timerText = &AddTag(frame, "Timer", Anchor::kBottom);
    itemLocked = &Hidden(AddColumn(frame, "Locked", Fill(), Space::kXS, Anchor::kCenter));
    AddPicture(*itemLocked, "Lock", IconPath("lock"), Sized(64, 64));
    needText = &AddText(*itemLocked, "Need", "", kHeadingText.OfSize(kSmallestText).Outlined());
    spinner = &Hidden(AddSpinner(frame, "Spinner"));
}

void ShopItemsButton::AddFoot(Object& card) {
    Object& foot = AddBox(card, "Foot", Sized(kFill, 60));
    foot.Add<Image>(Palette::kWell, Space::kS);
    itemPriceobject = &AddRow(foot, "Price", Fill(), Space::kXS);
    coinIcon = &AddPicture(*itemPriceobject, "Coin", "icons/items/credits.svg", Sized(44, 44)).GetObject();
    itemPriceText =
        &AddText(*itemPriceobject, "Amount", "", kHeadingText.OfSize(40).In(Palette::kGold), Sized(kFit, kFill));
    waxIcon = &Hidden(AddText(*itemPriceobject, "Wax", "WAX", kHeadingText.OfSize(32), Sized(kFit, kFill)).GetObject());
    itemOwnedobject = &Hidden(AddRow(foot, "Owned", Fill(), Space::kXS));
    AddPicture(*itemOwnedobject, "Check", IconPath("check"), Sized(36, 36), Palette::kGood);
    buttonText = &AddText(*itemOwnedobject, "State", "", kHeadingText.OfSize(34), Sized(kFit, kFill));
}

// As a float 1234.56 is really 1234.56005859375; rounding to seven digits first gives 1234.56,
// where seven decimals alone would print 1234.5600586.
std::string ShopItemsButton::FormatPrice(float cost) {
    // A float holds seven digits; what lies beyond them is noise.
    std::string text = fmt::format("{:.7f}", std::stod(fmt::format("{:.7g}", cost)));
    // 100 is "100.0000000" here: the point stops the search, so it becomes "100." and then "100",
    // not "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    if (text.starts_with('0')) text.erase(0, 1);
    return text;
}

void ShopItemsButton::SetData(const ItemBase& shown) {
    item = &shown;
    itemNameText->text = ToUpper(shown.itemName);
    itemPriceText->text = FormatPrice(shown.costAmount);
    itemIcon->picture = shown.itemImage;
    RefreshButton();
}

void ShopItemsButton::RefreshButton() const {
    const bool owned = ShopManager::isItemUnlocked(GetItemID());
    // Credit packs are left out, because buying one leaves no owned state: Grant pays their
    // credits without recording the ID.
    if (owned && !item->As<CreditsPackItem>()) {
        buttonText->text = ShopManager::isEquipped(GetItemID()) ? "UNEQUIP!" : "EQUIP!";
        return;
    }
    if (owned || item->isFree) itemPriceText->text = "FREE";
    itemPriceText->GetObject().SetActive(true);
}

// At most one tag shows: the timer for a timed booster, the count for another. With none owned
// both stay hidden, and three untimed ones read "3".
void ShopItemsButton::ShowBoosterStock(const BoosterItem& booster) {
    const int count = ShopManager::GetUnlockedItemCount(GetItemID());
    showXPBoosterTime = count > 0 && booster.hasTimer;
    TagOf(*timerText).SetActive(showXPBoosterTime);
    TagOf(*ownedAmtText).SetActive(count > 0 && !booster.hasTimer);
    ownedAmtText->text = std::to_string(count);
}

void ShopItemsButton::ShowWaxPrice() const {
    coinIcon->SetActive(false);
    waxIcon->SetActive(true);
}

// The button stays tappable, so that a tap can still run OnButtonClick and tell the player in full
// what is missing.
void ShopItemsButton::ShowLocked(std::string need) const {
    imageButton->color = kLockedFace;
    itemIcon->color = {0.45f, 0.45f, 0.5f};
    needText->text = std::move(need);
    itemLocked->SetActive(true);
}

// An owned tile takes no taps; equipping is done from the home screen, as the hint beside the
// shelves says.
void ShopItemsButton::ShowOwned() const {
    itemPriceobject->SetActive(false);
    itemOwnedobject->SetActive(true);
    itemButton->interactable = false;
    imageButton->color = kOwnedFace;
}

void ShopItemsButton::OnFrame() {
    spinner->SetActive(waxClick.IsRunning());
    if (!showXPBoosterTime) return;
    const auto remaining = MenuPanel::instance()->xpBoosterRemTime;
    timerText->text = FormatTime(remaining);
    // The booster can run out while the tile is on show; its tag then goes at zero or below
    // without a new showing.
    TagOf(*timerText).SetActive(remaining.count() > 0);
}

}  // namespace Quorvane::Vantrel
