/*
 * Builds one slot of the home screen as a button with a name plate below and an add button over
 * it, and keeps it on the screen point where its RenderStudio stands. Build makes the parts and
 * stores the pointers that the other methods use without a null test, so a slot has to come from
 * there. ShowRace then switches between add button and plate, and a press on either button leaves
 * through the one onClick signal.
 */
#include "menu/team/add_character_button.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr float kWidth = 250;
// Above and below the feet.
constexpr float kBodyHeight = 420, kPlateRoom = 124;
constexpr float kPlateHeight = 88;

Object& AddPlate(Object& slot) {
    Object& plate = AddBox(slot, "Plate", At(Anchor::kBottom, {0, 0}, {kFill, kPlateHeight}));
    DressAsPanel(plate, Image::kRound);
    plate.Add<LineLayout>(LineLayout::kRow, 0.f, Insets{.left = Space::kXS, .right = Space::kS});
    return plate;
}

RawImage& AddPortrait(Object& plate, Camera& camera) {
    Object& portrait = AddBox(plate, "Portrait", Sized(kPlateHeight - Space::kS, kPlateHeight - Space::kS));
    portrait.Add<Image>(Palette::kDeepViolet, Image::kRound).bottomTint = Palette::kMuted;
    RawImage& image = portrait.Add<RawImage>();
    image.circular = true;
    portrait.Add<PreviewImage>().Show(camera);
    return image;
}

}  // namespace

AddCharacterButton& AddCharacterButton::Build(Object& parent, std::string name, RenderStudio& studio) {
    Object& object = AddBox(parent, std::move(name), Sized(kWidth, kBodyHeight + kPlateRoom));
    // Puts the pivot at the feet: 124 / (420 + 124) is about 0.23 of the height up from the
    // bottom, so the plate room hangs below the point that OnLateFrame follows.
    BoxOf(object).pivot.y = kPlateRoom / (kBodyHeight + kPlateRoom);
    auto& slot = object.Add<AddCharacterButton>();
    slot.studio = &studio;
    // The character is part of the button too.
    object.Add<Image>(kClear).blocksPointer = true;
    Button& whole = object.Add<Button>();
    whole.onUsed.Connect(UIButton::ClickSoundEffect);

    slot.plate = &AddPlate(object);
    slot.renderImage = &AddPortrait(*slot.plate, *studio.portraitCamera);
    slot.raceName = &AddText(*slot.plate, "Race", "", kHeadingText.OfSize(36));
    UIButton& add = AddIconButton(object, "Add", "plus", ButtonKind::Glass, Sized(140, 140), "Create Team");
    add.caption->size = 38;
    BoxOf(*add.caption).position.y -= Space::kS;
    slot.addButton = &add.GetObject();
    slot.addButton->Add<Pulse>(0.06f);
    slot.displayText = add.caption;
    // Both handlers hold slot by reference; the buttons belong to the slot's own object or a child
    // of it.
    for (Button* button : {&whole, add.button}) button->onClick.Connect([&slot] { slot.onClick.Emit(); });
    return slot;
}

// Add button and plate exclude each other here; DisableAllElements is what turns both off.
void AddCharacterButton::ToggleAddButton(bool on) const {
    addButton->SetActive(on);
    displayText->text = "Create Team";
    plate->SetActive(!on);
}

void AddCharacterButton::DisableAllElements() const {
    addButton->SetActive(false);
    plate->SetActive(false);
    ToggleRenderImage(false);
}

// A null race means an empty slot. The portrait is switched on in either case, which undoes
// DisableAllElements; for an empty slot it stays hidden with the plate that contains it.
void AddCharacterButton::ShowRace(const RaceSCRO* race) const {
    ToggleAddButton(!race);
    ToggleRenderImage(true);
    raceName->text = race ? race->raceName : "";
}

void AddCharacterButton::Beckon(bool on) const {
    Restyle(*addButton->Get<UIButton>(), on ? ButtonKind::Primary : ButtonKind::Glass);
    addButton->Get<Pulse>()->SetEnabled(on);
}

void AddCharacterButton::OnLateFrame() {
    Box& box = BoxOf(*this);
    // With both anchors on one point the box keeps its own size and just moves. This is redone
    // each late frame, so it follows the camera and the studio.
    box.anchorMin = box.anchorMax = Vec2(Camera::Main()->ToViewport(studio->GetObject().Position()));
}

}  // namespace Quorvane::Vantrel
