/*
 * Fills the armour view and carries a piece between its scrolling list and the four worn cells.
 * DisplayAvailableItems sorts the known pieces into cells; a drag then runs through
 * StartDraggingItem, OnDrag and EndDraggingItem, which equips, unequips or changes nothing.
 * currentSlot, hoveredSlot and activeItemID hold the drag in progress, and DropPicture ends it.
 * Changes go through Wear into the picker's outfit and onto the character, and stay unsaved until
 * the picker confirms.
 */
#include "menu/team/customisation_manager_menu.h"

#include "catalog/items/item_catalog.h"
#include "engine/ui/pointer_router.h"
#include "menu/team/character_selecton_panel.h"
#include "profile/profile_hooks.h"
#include "profile/save/save_manager.h"
#include "session/selected_race_data.h"

namespace Quorvane::Vantrel {

using enum CustomisationItemType;

void CustomisationManager_Menu::InitialiseAvailableCustomisationItems() {
    // Assigning replaces the old list, so running this again when armour is granted does not pile
    // up duplicates. Rewards that are not armour fail the cast below and are skipped.
    itemList = ItemCatalog::Get().shop.customizationItems;
    for (const ItemBase* item : ItemCatalog::Get().rewards.rewardsList) {
        if (const auto* piece = item->As<CustomizationItemSO>()) itemList.push_back(piece);
    }
}

void CustomisationManager_Menu::DisplayAvailableItems() {
    // Has to run before the cells go, since currentSlot may be one of them.
    DropPicture();
    itemListContainer->DestroyChildren();
    const SelectedRaceData& team = *SelectedRaceData::instance();
    const int slot = characterSelectonPanel->selectedCharacterSlotIndex;
    const std::string equipped[] = {team.ReturnHeadItemID(slot), team.ReturnHandItemID(slot),
                                    team.ReturnLegItemID(slot), team.ReturnTorsoItemID(slot)};
    // Emptied first, so a place for which no worn piece turns up below shows its outline.
    for (CustomisationSlot* cell : {headSlot, handSlot, legSlot, torsoSlot}) cell->EmptyEquipmentSlot();

    bool ownsAny = false;
    for (const CustomizationItemSO* piece : itemList) {
        ownsAny |= LiveProfile().IsItemUnlocked(piece->itemID);
        // A piece is shown once: in the list, or in its worn cell if equipped. An equipped piece
        // whose type has no cell appears in neither.
        if (!CheckIfItemIsEquipped(piece->itemID, equipped)) {
            AddListCell(*piece);
        } else if (CustomisationSlot* cell = CellOf(piece->customisationItemType)) {
            cell->Initialize(piece, true);
        }
    }
    hint->text = ownsAny ? "Drag a piece onto its place, or back here to take it off."
                         : "You own no armour yet. Level up or open crates to win some.";
}

bool CustomisationManager_Menu::CheckIfItemIsEquipped(std::string_view itemID,
                                                      std::span<const std::string> equippedItems) {
    return std::ranges::find(equippedItems, itemID) != equippedItems.end();
}

void CustomisationManager_Menu::StartDraggingItem(CustomisationSlot& cell) {
    // Ends a drag that another finger may still hold, which gives the earlier cell its picture
    // back.
    DropPicture();
    currentSlot = cell;
    // Kept apart from the cell, because UnequipItem empties the cell, and with it itemID, before
    // it looks the piece up.
    activeItemID = cell.itemID;
    cell.itemImage->SetEnabled(false);
    dragImage->picture = cell.itemImage->picture;
    dragImage->GetObject().SetActive(true);
    // The matching place lights up only for a piece from the list; one lifted from that very place
    // needs no invitation.
    if (CustomisationSlot* place = CellOf(cell.customisationItemType)) place->Invite(place != &cell);
}

void CustomisationManager_Menu::OnDrag(Vec2 position) {
    BoxOf(*dragImage).MovePivotTo(position);
    UpdateHoveredSlot(position);
}

// Three outcomes: over a worn cell the piece may be equipped, a worn piece over the list's
// background is taken off, and anything else changes nothing. DropPicture tidies up after each.
void CustomisationManager_Menu::EndDraggingItem(Vec2 position) {
    if (!currentSlot) return;
    UpdateHoveredSlot(position);
    if (hoveredSlot && hoveredSlot->IsEquipmentSlot()) {
        OnItemDroppedOnEquipmentSlot(*hoveredSlot);
    } else if (currentSlot->IsEquipmentSlot() && IsPointerOverUIObject(*scrollViewBackground, position)) {
        UnequipItem();
    }
    DropPicture();
}

void CustomisationManager_Menu::UpdateHoveredSlot(Vec2 position) {
    const Object* hit = PointerRouter::HitTest(position);
    // The hit may be a picture or label inside a cell, so the search goes up through the parents.
    hoveredSlot = hit ? hit->GetInParent<CustomisationSlot>() : nullptr;
}

bool CustomisationManager_Menu::IsPointerOverUIObject(const Object& target, Vec2 position) {
    const Object* hit = PointerRouter::HitTest(position);
    return hit && hit->IsWithin(target);
}

void CustomisationManager_Menu::OnItemDroppedOnEquipmentSlot(CustomisationSlot& cell) {
    if (!cell.IsEquipmentSlot()) return LogError("Dropped on a non-equipment slot.");
    // A piece goes on only from the list and only onto its own type. Hand armour dropped on the
    // head cell is ignored, and so is a worn piece let go over its own place; DropPicture then
    // shows it again.
    if (!currentSlot->IsEquipmentSlot() && currentSlot->customisationItemType == cell.customisationItemType)
        EquipItem(cell);
}

void CustomisationManager_Menu::EquipItem(CustomisationSlot& cell) {
    clickSound->Play();
    // The displaced piece returns to the list first, because Initialize overwrites cell.itemID. If
    // the hand cell wears A and B is dropped on it, A gets a new list cell, the hand cell takes B,
    // and B's old list cell is destroyed at the end.
    if (cell.isEquipped) AddListCell(*GetItemDataFromID(cell.itemID));
    cell.Initialize(GetItemDataFromID(activeItemID), true);
    Utilities::UI::Bump(cell.GetObject());
    Wear(cell.customisationItemType, activeItemID);
    characterSelectonPanel->ReturnCurrentRenderStudio().Cheer();
    currentSlot->GetObject().Destroy();
}

void CustomisationManager_Menu::UnequipItem() {
    currentSlot->EmptyEquipmentSlot();
    AddListCell(*GetItemDataFromID(activeItemID));
    // Still the right place: emptying a cell keeps its type.
    Wear(currentSlot->customisationItemType, kNoPiece);
    LogError("is Equipped false");
}

void CustomisationManager_Menu::OnWake() {
    BecomeInstance();
    InitialiseAvailableCustomisationItems();
    auto& hooks = Service<ProfileHooks>();
    // Refreshes itemList alone; the cells on screen change with the next DisplayAvailableItems.
    hooks.onArmourGranted.Connect(this, &CustomisationManager_Menu::InitialiseAvailableCustomisationItems);
    hooks.onShowMenu.Connect(this, [this] { SetEnabled(true); });
    hooks.onHideMenu.Connect(this, [this] { SetEnabled(false); });
}

// What the player owns comes before what is locked.
void CustomisationManager_Menu::AddListCell(const CustomizationItemSO& piece) const {
    const bool owned = LiveProfile().IsItemUnlocked(piece.itemID);
    const auto& cells = itemListContainer->Children();
    const auto isLocked = [](const Object* cell) {
        // Liveness is tested first, so a destroyed child is not asked for its component.
        return cell->IsAlive() && !cell->Get<CustomisationSlot>()->isUnlocked;
    };
    // Has to be worked out before the new cell joins the children. With two owned and two locked
    // cells it is 2: an owned newcomer goes to index 2 and the locked ones move to 3 and 4.
    // Without a locked cell it equals the number of children, the end of the list.
    const auto firstLocked = static_cast<int>(std::ranges::find_if(cells, isLocked) - cells.begin());
    CustomisationSlot& cell = CustomisationSlot::BuildListCell(*itemListContainer, piece.itemID);
    cell.Initialize(&piece, owned);
    if (owned) cell.GetObject().SetSiblingIndex(firstLocked);
}

// Null for a type that none of the four cells has, such as none.
CustomisationSlot* CustomisationManager_Menu::CellOf(CustomisationItemType place) const {
    for (CustomisationSlot* cell : {headSlot, handSlot, legSlot, torsoSlot}) {
        if (cell->customisationItemType == place) return cell;
    }
    return nullptr;
}

void CustomisationManager_Menu::Wear(CustomisationItemType place, std::string itemID) const {
    // A reference to the picker's own Outfit base, so the assignments below change what
    // ConfirmCharacterSelection will save.
    Outfit& outfit = *characterSelectonPanel;
    switch (place) {
        case Hand: outfit.handItemID = std::move(itemID); break;
        case Torso: outfit.torsoItemID = std::move(itemID); break;
        case Legs: outfit.legItemID = std::move(itemID); break;
        case Helmet: outfit.headItemID = std::move(itemID); break;
        case none: break;
    }
    characterSelectonPanel->ReturnCurrentRenderStudio().Dress(outfit);
}

// Ends a drag, however it went: a cell that still holds its piece shows it again.
void CustomisationManager_Menu::DropPicture() {
    dragImage->GetObject().SetActive(false);
    for (const CustomisationSlot* cell : {headSlot, handSlot, legSlot, torsoSlot}) cell->Invite(false);
    // Cells in the list count as equipped while they hold a piece, so their picture returns. A
    // cell just emptied by UnequipItem has the flag off and stays without one.
    if (currentSlot) currentSlot->itemImage->SetEnabled(currentSlot->isEquipped);
    currentSlot = hoveredSlot = nullptr;
}

}  // namespace Quorvane::Vantrel
