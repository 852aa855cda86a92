/*
 * Declares the manager that owns the armour list and the single drag that can be in progress. The
 * cells report pointer events to it through Instance(), and it reaches the picker through
 * characterSelectonPanel to change the outfit.
 */
#pragma once

#include <span>

#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"
#include "menu/team/customisation_slot.h"

namespace Quorvane::Vantrel {

class CharacterSelectonPanel;

// The armour that the game knows, and the view in which it is dragged onto the picker's character and off again.
class CustomisationManager_Menu final : public Singleton<CustomisationManager_Menu> {
public:
    void InitialiseAvailableCustomisationItems();
    void DisplayAvailableItems();
    // Searches only itemList, so a piece has to be in there before a cell can be equipped with it
    // or emptied of it.
    const CustomizationItemSO* GetItemDataFromID(std::string_view id) const { return FindItem(itemList, id); }
    static bool CheckIfItemIsEquipped(std::string_view itemID, std::span<const std::string> equippedItems);

    // Positions are screen pixels.
    void StartDraggingItem(CustomisationSlot& cell);
    void OnDrag(Vec2 position);
    void EndDraggingItem(Vec2 position);
    void UpdateHoveredSlot(Vec2 position);
    static bool IsPointerOverUIObject(const Object& target, Vec2 position);
    // Needs a drag in progress, as it dereferences currentSlot.
    void OnItemDroppedOnEquipmentSlot(CustomisationSlot& cell);
    void EquipItem(CustomisationSlot& cell);
    void UnequipItem();

    CharacterSelectonPanel* characterSelectonPanel = nullptr;
    Object* itemListContainer = nullptr;
    Object* scrollViewBackground = nullptr;
    Image* dragImage = nullptr;
    Text* hint = nullptr;
    CustomisationSlot* headSlot = nullptr;
    CustomisationSlot* handSlot = nullptr;
    CustomisationSlot* legSlot = nullptr;
    CustomisationSlot* torsoSlot = nullptr;
    AudioSource* clickSound = nullptr;

    std::vector<const CustomizationItemSO*> itemList;
    // Set from StartDraggingItem to DropPicture. The cells compare themselves with it to tell
    // whether the drag is theirs.
    Handle<CustomisationSlot> currentSlot;
    Handle<CustomisationSlot> hoveredSlot;
    // Not cleared when a drag ends, so it means something only while currentSlot is set.
    std::string activeItemID;

private:
    void OnWake() override;

    void AddListCell(const CustomizationItemSO& piece) const;
    CustomisationSlot* CellOf(CustomisationItemType place) const;
    void Wear(CustomisationItemType place, std::string itemID) const;
    void DropPicture();
};

}  // namespace Quorvane::Vantrel
