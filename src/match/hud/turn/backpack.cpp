/*
 * Fills a panel with one shelf of weapons and one of consumables, and reports what is tapped
 * through signals. Build makes the empty panel once, and Stock refills both shelves from the
 * weapon manager and the profile. Picking a weapon changes nothing here, while a consumable is
 * taken from the profile and saved before its signal goes out. The panel never hides itself: the
 * listener to these signals has to do that.
 */
#include "match/hud/turn/backpack.h"

#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel::Dredgeling {
namespace {

using namespace Utilities::UI;

constexpr Vec2 kTileSize{440, 150};
constexpr int kColumns = 3;
// Three tiles, the two gaps between them and the padding on both sides, so a full row fits
// exactly.
constexpr float kWidth = kColumns * kTileSize.x + (kColumns - 1) * Space::kS + 2 * Space::kM;
constexpr float kPictureSize = 126;
constexpr float kDimmed = 0.45f;

struct TileFace {
    std::string name, picture, title, hint;
    // Only dims the tile. Whether a tap does anything is decided by whoever connects the button.
    bool usable = true;
};

UIButton& AddTile(Object& parent, const TileFace& face) {
    Object& tile = AddCard(parent, face.name, {});
    UIButton& button = MakeButton(tile);
    Object& content = AddRow(tile, "Content", Fill(Insets::Sides(Space::kXS, 0)), Space::kXS, Anchor::kLeft);
    // On the content, since the button's own group belongs to its interactable state.
    content.Add<CanvasGroup>().alpha = face.usable ? 1 : kDimmed;
    button.icon = &AddPicture(content, "Icon", face.picture, Sized(kPictureSize, kPictureSize));
    Object& words = AddColumn(content, "Words", Sized(kFill, kFill), 0, Anchor::kLeft);
    AddText(words, "Label", face.title, kHeadingText.OfSize(40).Left());
    AddText(words, "Hint", face.hint, kCaptionText.Left().Wrapped());
    return button;
}

Object& AddShelf(Object& parent, std::string name) {
    // The height fits the content, so a fourth tile starts a second row and the panel grows with
    // it.
    Object& shelf = AddBox(parent, std::move(name), Sized(kFill, kFit));
    shelf.Add<GridLayout>(kTileSize, Space::kS).columns = kColumns;
    return shelf;
}

}  // namespace

bool IsUnlocked(const WeaponData& weapon) {
    // The rifle needs no entry in the profile, so there is always one weapon that counts as
    // unlocked.
    return weapon.weaponName == WeaponName::Rifle || LiveProfile().IsItemUnlocked(weapon.UnlockID);
}

// A tap anywhere beside the panel closes it.
Backpack& Backpack::Build(Object& parent) {
    Object& root = AddBox(parent, "BackPackMenu");
    root.SetActive(false);
    auto& backpack = root.Add<Backpack>();
    const auto close = [&backpack] { backpack.onClose.Emit(); };
    Object& outside = AddBox(root, "Outside");
    // Invisible, but it catches the pointer, so a tap beside the panel doesn't reach the controls
    // behind it. It is added before the panel so that the panel lies over it.
    outside.Add<Image>(kClear).blocksPointer = true;
    auto& dismiss = outside.Add<Button>();
    // Keeps the full-screen area from shrinking when pressed.
    dismiss.pressedScale = 1;
    dismiss.onClick.Connect(close);

    Object& panel = AddPanel(root, "Panel", At(Anchor::kBottom, {0, Space::kL}, {kWidth, kFit}));
    panel.Add<LineLayout>(LineLayout::kColumn, Space::kS, Insets::All(Space::kM));
    panel.Add<Entrance>(0.97f, Vec2(0, -60));
    Object& header = AddRow(panel, "Header", Sized(kFill, kMatchTouchSize));
    AddPicture(header, "Icon", IconPath("backpack"), Sized(72, 64), Palette::kViolet);
    AddText(header, "Title", "BACKPACK", kTitleText.OfSize(56).Left());
    AddIconButton(header, "CloseBackpack", "close", ButtonKind::Secondary, Sized(kMatchTouchSize, kMatchTouchSize))
        .button->onClick.Connect(close);
    backpack.weaponInconsParent = &AddShelf(panel, "Weapons");
    backpack.consumableInconsParent = &AddShelf(panel, "Consumables");
    return backpack;
}

void Backpack::Stock(const NetworkPlayerWeaponManager& weaponManager) {
    // Both shelves are emptied first, or each opening would add the same tiles again.
    weaponInconsParent->DestroyChildren();
    consumableInconsParent->DestroyChildren();
    for (const WeaponData* weapon : weaponManager.weaponsInventory) {
        // A thrown twin gets no tile of its own; it is the throw mode of a weapon that is already
        // listed.
        if (!weapon->IsThrownTwin()) AddWeaponButton(*weapon, weapon == weaponManager.weaponData);
    }
    for (const BoosterItem* item : weaponManager.consumableInventory) AddConsumableButton(*item);
}

void Backpack::AddWeaponButton(const WeaponData& weapon, bool isHeld) {
    const bool unlocked = IsUnlocked(weapon);
    UIButton& tile = AddTile(*weaponInconsParent, {.name = std::string(EnumName(weapon.weaponName)),
                                                   .picture = unlocked ? weapon.weaponIcon : IconPath("lock"),
                                                   .title = weapon.name,
                                                   .hint = weapon.hint,
                                                   .usable = unlocked});
    if (isHeld) tile.GetObject().Get<Image>()->color = Palette::kDeepViolet.WithAlpha(0.55f);
    if (unlocked) {
        // The handler keeps a reference to the weapon, so the data must outlive the tile. A locked
        // tile gets no handler at all.
        tile.button->onClick.Connect(this, [this, &weapon] { onWeaponPicked.Emit(weapon); });
    } else {
        tile.icon->GetObject().SetLocalScale(Vec3(0.55f));
    }
}

void Backpack::AddConsumableButton(const BoosterItem& item) {
    // The count is read once, here. After a use the tile keeps the old number until the next
    // Stock.
    const int count = LiveProfile().GetItemCount(item.itemID);
    AddTile(*consumableInconsParent, {.name = item.itemID,
                                      .picture = item.UI_icon,
                                      .title = item.itemName,
                                      .hint = fmt::format("+{}, {} left", item.amount, count),
                                      .usable = count > 0})
        .button->onClick.Connect(this, [this, &item] { Consume(item); });
}

void Backpack::Consume(const BoosterItem& item) {
    // Checked at the tap, since a tile with none left is dimmed but still connected.
    if (!LiveProfile().IsItemUnlocked(item.itemID)) return;
    // Removed and saved before the signal, so a listener that reads the profile finds the item
    // already spent.
    LiveProfile().RemoveItemFromSaveList(item.itemID);
    SaveManager::instance()->AutoSave();
    onConsumed.Emit(item);
}

}  // namespace Quorvane::Vantrel::Dredgeling
