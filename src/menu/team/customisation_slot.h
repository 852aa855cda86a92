#pragma once

#include "catalog/items/item.h"
#include "engine/ui/pointer.h"
#include "kit/style/style.h"

namespace Quorvane::Vantrel {

// A cell of the armour view, from which a piece can be dragged: one of the list's, or one of the four that are worn.
class CustomisationSlot final : public Component, public DragHandler {
public:
    static CustomisationSlot& BuildListCell(Object& parent, std::string name);
    static CustomisationSlot& BuildEquipmentCell(Object& parent, CustomisationItemType place);

    // Without an item the cell is destroyed.
    void Initialize(const CustomizationItemSO* item, bool unlocked);
    void EmptyEquipmentSlot();
    bool IsEquipmentSlot() const { return equipmentSlot; }
    // Lights it up as the place for the piece that is being dragged.
    void Invite(bool on) const { invitation->SetEnabled(on); }

    // An upright drag in the list, or one of a piece that cannot move, scrolls the list instead.
    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    std::string itemID;
    Text* itemName = nullptr;
    Image* itemImage = nullptr;
    Object* lockedImage = nullptr;
    CustomisationItemType customisationItemType = CustomisationItemType::none;
    bool isEquipped = false;
    bool isUnlocked = false;

private:
    static CustomisationSlot& Build(Object& parent, std::string name);

    bool equipmentSlot = false;
    Image* card = nullptr;
    Image* outline = nullptr;  // a faint piece that shows an empty place what it takes
    Image* invitation = nullptr;
};

}  // namespace Quorvane::Vantrel
