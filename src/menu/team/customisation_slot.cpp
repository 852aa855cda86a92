/*
 * Builds the cells of the armour view, draws them filled or empty, and turns pointer drags into
 * calls on CustomisationManager_Menu. List cells and worn cells share Build; BuildEquipmentCell
 * adds the fixed type and the outline that mark a worn one. Initialize and EmptyEquipmentSlot are
 * the two states of a cell, and WantsDrag decides from them whether a drag may start.
 */
#include "menu/team/customisation_slot.h"

#include "base/enum_names.h"
#include "engine/audio/audio_source.h"
#include "menu/team/customisation_manager_menu.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr float kNameHeight = 76;
constexpr Color kOutlineTint = kWhite.WithAlpha(0.14f);

// Types other than hand, torso and legs, none included, get the helmet.
std::string OutlinePicture(CustomisationItemType place) {
    const char* piece = place == CustomisationItemType::Hand    ? "hands"
                        : place == CustomisationItemType::Torso ? "torso"
                        : place == CustomisationItemType::Legs  ? "legs"
                                                                : "helmet";
    return fmt::format("pictures/armour/ranger_{}.png", piece);
}

Placement PicturePlace() {
    // Shared by picture and outline, so a piece covers the same area as the outline it replaces.
    // The bottom inset is less than the label's height by Space::kXS, so the two overlap by that
    // much.
    return Fill({.top = Space::kXS, .bottom = kNameHeight - Space::kXS});
}
constexpr Color kLockedTint{0.45f, 0.45f, 0.55f, 0.8f};
// The share of a drag's direction that must be sideways for it to lift a piece out of the list.
constexpr float kLeastSideways = 0.35f;

}  // namespace

CustomisationSlot& CustomisationSlot::Build(Object& parent, std::string name) {
    Object& object = AddBox(parent, std::move(name));
    auto& cell = object.Add<CustomisationSlot>();
    cell.card = &DressAsCard(object);
    cell.card->blocksPointer = true;
    cell.invitation = &object.Add<Image>(Palette::kViolet.WithAlpha(0.35f), kControlRadius);
    cell.invitation->borderColor = kWhite;
    cell.invitation->borderWidth = 4;
    cell.Invite(false);
    // The source that OnBeginDrag and OnEndDrag look up on this object.
    object.Add<AudioSource>("ui/drag");
    cell.itemImage = &AddPicture(object, "Picture", "", PicturePlace());
    // Kept off the card's edges, which a long name would otherwise touch.
    Object& label = AddBox(object, "Label", At(Anchor::kBottom, {0, 0}, {kFill, kNameHeight}));
    cell.itemName =
        &AddText(label, "Name", "", kHeadingText.OfSize(kSmallestText).Wrapped(), Fill(Insets::Sides(Space::kS, 0)));
    const Placement corner = At(Anchor::kTopRight, {-Space::kS, -Space::kS}, {40, 40});
    cell.lockedImage = &AddPicture(object, "Lock", IconPath("lock"), corner).GetObject();
    cell.lockedImage->SetActive(false);
    return cell;
}

CustomisationSlot& CustomisationSlot::BuildListCell(Object& parent, std::string name) {
    const BuildScope scope;
    return Build(parent, std::move(name));
}

CustomisationSlot& CustomisationSlot::BuildEquipmentCell(Object& parent, CustomisationItemType place) {
    CustomisationSlot& cell = Build(parent, std::string(EnumName(place)));
    cell.equipmentSlot = true;
    // Fixed for the life of a worn cell: the manager finds the cell by it, and EmptyEquipmentSlot
    // shows its name.
    cell.customisationItemType = place;
    cell.card->color = Palette::kPanel;
    // List cells get no outline, hence the null tests in Initialize and EmptyEquipmentSlot.
    cell.outline = &AddPicture(cell.GetObject(), "Outline", OutlinePicture(place), PicturePlace(), kOutlineTint);
    cell.outline->SetEnabled(false);
    return cell;
}

void CustomisationSlot::Initialize(const CustomizationItemSO* item, bool unlocked) {
    if (!item) return GetObject().Destroy();
    itemID = item->itemID;
    customisationItemType = item->customisationItemType;
    // Means that the cell holds a piece, and so is set for list cells as well.
    isEquipped = true;
    // A worn cell counts as unlocked whatever the caller passes.
    isUnlocked = equipmentSlot || unlocked;
    lockedImage->SetActive(!isUnlocked);
    itemName->text = item->itemName;
    itemName->color = isUnlocked ? kWhite : Palette::kMuted;
    itemImage->picture = item->itemImage;
    itemImage->color = isUnlocked ? kWhite : kLockedTint;
    itemImage->SetEnabled(true);
    if (outline) outline->SetEnabled(false);
    card->borderColor = Palette::kEdge;
}

// Leaves customisationItemType alone, as the cell still has to be found and named by its place.
// The lock needs no reset, because a worn cell does not show one.
void CustomisationSlot::EmptyEquipmentSlot() {
    itemID.clear();
    isEquipped = false;
    itemName->text = EnumName(customisationItemType);
    itemName->color = Palette::kMuted;
    itemImage->SetEnabled(false);
    if (outline) outline->SetEnabled(true);
    card->borderColor = Palette::kEdge;
}

bool CustomisationSlot::WantsDrag(Vec2 direction) const {
    // The conditional binds last, so a list cell needs both an unlocked piece and a sideways drag.
    // A direction of (0.6, 0.8) lifts the piece, (0.3, 0.95) does not, and abs makes left and
    // right equal. A filled worn cell takes any direction.
    return equipmentSlot ? isEquipped : isUnlocked && std::abs(direction.x) > kLeastSideways;
}

void CustomisationSlot::OnBeginDrag(const PointerEvent& event) {
    GetObject().Get<AudioSource>()->Play();
    CustomisationManager_Menu::Instance()->StartDraggingItem(*this);
    // Puts the picture under the pointer at once. It has to follow StartDraggingItem, since OnDrag
    // ignores a cell that is not currentSlot.
    OnDrag(event);
}

// A second finger on another cell moves nothing.
void CustomisationSlot::OnDrag(const PointerEvent& event) {
    auto& manager = *CustomisationManager_Menu::Instance();
    if (manager.currentSlot == this) manager.OnDrag(event.position);
}

void CustomisationSlot::OnEndDrag(const PointerEvent& event) {
    GetObject().Get<AudioSource>()->Play();
    auto& manager = *CustomisationManager_Menu::Instance();
    // If a drag from another cell has taken over meanwhile, this cell's release must not end it.
    if (manager.currentSlot == this) manager.EndDraggingItem(event.position);
}

}  // namespace Quorvane::Vantrel
