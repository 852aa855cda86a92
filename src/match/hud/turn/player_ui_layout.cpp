/*
 * Builds the whole tree of controls under a character and wires it to the mover. `Build` makes a
 * hidden root, then the look area, the crosshair and the gameplay panel, and passes the
 * half-filled HUD to helpers that add the rest. Their order matters, because they use panels and
 * controls stored by earlier steps. Buttons get only a place and an icon here; their actions come
 * later through `ConfigureButton`.
 */
#include "engine/platform/preferences.h"
#include "match/character/playable_character.h"
#include "match/character/playable_character_data.h"
#include "match/hud/turn/cam_control.h"
#include "match/hud/turn/minimap.h"
#include "match/hud/turn/player_ui.h"
#include "match/hud/turn/shot_marker.h"

namespace Quorvane::Vantrel::Dredgeling {
namespace {

using namespace Utilities::UI;

constexpr float kLarge = 144;

// A square that is centred this far in from a bottom corner.
Placement Near(Vec2 corner, Vec2 inward, float size) {
    // Turns the distance to the centre into the distance to the nearest edges. A 220 square
    // centred {180, 180} in has its edges {70, 70} in; at the right corner x becomes -70, since
    // inward is leftward there.
    const Vec2 edge = inward - size / 2;
    return At(corner, {corner.x == 0 ? edge.x : -edge.x, edge.y}, Vec2(size));
}

Placement UnderRightThumb(Vec2 inward, float size = kMatchTouchSize) {
    return Near(Anchor::kBottomRight, inward, size);
}

// Its caption is blank until `ConfigureButton` gives it one.
UIButton* AddControl(Object& parent, std::string name, std::string_view icon, const Placement& placement,
                     ButtonKind kind = ButtonKind::Glass) {
    UIButton& button = AddIconButton(parent, std::move(name), icon, kind, placement, " ");
    button.caption->text.clear();
    return &button;
}

Object* AddCrosshair(Object& parent) {
    Object& crosshair = AddBox(parent, "Crosshair", Sized(68, 68));
    // Each mark lies against the side of the box it is anchored to. In the 68 box the left bar
    // runs from 34 to 14 units off the centre, and the dot reaches 4.5, which leaves a gap of 9.5
    // between them.
    const auto addMark = [&](Vec2 anchor, Vec2 size) {
        auto& mark = AddBox(crosshair, "Mark", At(anchor, {0, 0}, size)).Add<Image>(kWhite, Image::kRound);
        mark.borderColor = Palette::kInk.WithAlpha(0.8f);
        mark.borderWidth = 1.5f;
    };
    addMark(Anchor::kCenter, {9, 9});
    for (const Vec2 side : {Anchor::kLeft, Anchor::kRight}) addMark(side, {20, 8});
    for (const Vec2 side : {Anchor::kTop, Anchor::kBottom}) addMark(side, {8, 20});
    return &crosshair;
}

void AddLeftThumb(PlayerUI& hud, ThirdPersonController& mover) {
    hud.joystick = &AddJoystick(*hud.GameplayPanel, "Joystick", Near(Anchor::kBottomLeft, {230, 220}, 300));
    mover.variableJoystick = hud.joystick;

    Object& pad = AddBox(*hud.GameplayPanel, "LookAround", Near(Anchor::kBottomLeft, {110, 460}, kMatchTouchSize));
    auto& face = pad.Add<Image>(Palette::kGlass, Image::kRound);
    face.borderColor = kWhite.WithAlpha(0.4f);
    // Keeps touches on the pad from falling through to the look area, which covers the screen
    // beneath it.
    face.blocksPointer = true;
    AddPicture(pad, "Icon", IconPath("eye"), Sized(64, 64));
    hud.lookAroundPanel = &pad;
    mover.freeLookCamControl = &pad.Add<CamControl>();
    // The camera is free only while the pad is held; letting go ends it.
    mover.freeLookCamControl->onHeld.Connect(
        &mover, [&mover](bool held) { held ? mover.FreeCamActive() : mover.FreeCamInactive(); });
}

void AddRightThumb(PlayerUI& hud) {
    Object& panel = *hud.GameplayPanel;
    hud.shootButton = AddControl(panel, "Shoot", "fire", UnderRightThumb({180, 180}, 220), ButtonKind::Primary);
    // The icon fills the button less 26 on each side, so it is 168 across in the 220 button.
    BoxOf(*hud.shootButton->icon).Place(Fill(Insets::All(26)));
    hud.jumpButton = AddControl(panel, "Jump", "jump", UnderRightThumb({400, 120}, kLarge));
    hud.aimButton = AddControl(panel, "Aim", "aim", UnderRightThumb({355, 315}, kLarge));
    hud.backpackButton = AddControl(panel, "Backpack", "backpack", UnderRightThumb({170, 400}, kLarge));
    hud.crouchButton = AddControl(panel, "Crouch", "crouch", UnderRightThumb({565, 108}));
    // `Build` numbers the slots from 1 but the array counts from 0, so slot 1 is `abilities[0]`,
    // the one that `SetAbility1Button` fills.
    hud.abilities = {AbilitySlot::Build(panel, 1, UnderRightThumb({330, 530})),
                     AbilitySlot::Build(panel, 2, UnderRightThumb({120, 610}))};
}

void AddAbilityPanels(PlayerUI& hud, Object& screen) {
    // A child of the gameplay panel, so it disappears whenever that panel does.
    hud.flightPanel = &AddBox(*hud.GameplayPanel, "FlightPanel");
    // These two overlap the places of the shoot and backpack buttons, which `ToggleAbilityUI`
    // hides during flight. Their centres are 180 apart and each is 144 high, so 36 is left between
    // them.
    hud.flyUpButton = AddControl(*hud.flightPanel, "FlyUp", "chevron_up", UnderRightThumb({170, 310}, kLarge));
    hud.flyDownButton = AddControl(*hud.flightPanel, "FlyDown", "chevron_down", UnderRightThumb({170, 130}, kLarge));

    // Beside the gameplay panel and not inside it, because `ToggleTeleportationPanel` shows one
    // while it hides the other.
    hud.TeleportationPanel = &AddBox(screen, "TeleportationPanel");
    const Vec2 size{340, kMatchTouchSize};
    hud.teleportReturnButton = &AddButton(*hud.TeleportationPanel, "TeleportReturn", "", ButtonKind::Secondary,
                                          At(Anchor::kBottomLeft, Vec2(Space::kXL), size));
    hud.teleportButton =
        &AddButton(screen, "Teleport", "", ButtonKind::Primary, At(Anchor::kBottom, {0, Space::kXL}, size));
    // Hidden until `SetTeleportButton` shows it.
    hud.teleportButton->GetObject().SetActive(false);
}

Slider& AddSensitivitySlider(Object& panel) {
    AddText(panel, "Label", "Look sensitivity", kHeadingText.OfSize(36).Left());
    Slider& slider = *AddSlider(panel, "Sensitivity").slider;
    slider.minValue = CamControl::kLeastSensitivity;
    slider.maxValue = CamControl::kMostSensitivity;
    return slider;
}

// The slider is set as it is opened, because another character's may have changed the preference.
void AddSettings(PlayerUI& hud, Object& screen, CamControl& look) {
    // Negative because it runs leftward from the right edge, past the minimap and its spacing. The
    // settings button and its panel share it, so the panel opens straight below the button.
    constexpr float kFromRight = -kMinimapSize - Space::kM - Space::kS;
    Object& panel = AddPanel(screen, "SettingsPanel",
                             At(Anchor::kTopRight, {kFromRight, -kMatchTouchSize - Space::kL}, {560, kFit}));
    panel.Add<LineLayout>(LineLayout::kColumn, 0, Insets::All(Space::kM));
    panel.Add<Entrance>();
    hud.settingsPanel = &panel;
    Slider& slider = *(look.sensitivitySlider = &AddSensitivitySlider(panel));

    const Placement corner = At(Anchor::kTopRight, {kFromRight, -Space::kM}, Vec2(kMatchTouchSize));
    // The captures refer to objects in the scene, under the same screen as the button, and not to
    // locals of this function.
    AddControl(screen, "Settings", "settings", corner)->button->onClick.Connect([&panel, &slider] {
        // Without a stored preference the slider stands at 1.
        slider.SetValue(Service<Preferences>().GetFloat(CamControl::kSensitivityKey, 1));
        panel.SetActive(!panel.IsActive());
    });
}

}  // namespace

// It lies under the match's other panels, because its look area takes every touch that nothing else does.
PlayerUI& PlayerUI::Build(ThirdPersonController& mover) {
    Object& character = mover.GetObject();
    Object& root = character.AddChild("TurnHud");
    // Hidden before anything is added, so the controls are complete by the time they are first
    // shown.
    root.SetActive(false);
    auto& hud = root.Add<PlayerUI>();
    hud.thirdPersonController = &mover;
    // Copied once, so the mover must already have its weapon manager and character when this is
    // called.
    hud.weaponManager = mover.weaponManager;
    hud.playableCharacter = mover.playableCharacter;
    hud.playableCharacterData = character.Get<PlayableCharacterData>();

    Object& screen = AddScreen(root, "Controls", SortOrder::kHud - 1);
    // Added before the panels, so that they lie above it and get their touches first. Its image is
    // clear and serves only to catch the pointer.
    Object& lookArea = AddBox(screen, "LookArea");
    lookArea.Add<Image>(kClear).blocksPointer = true;
    mover.camControl = &lookArea.Add<CamControl>();
    // Outside the safe area, whose middle need not be the screen's.
    hud.crossHair = AddCrosshair(*screen.Parent());
    // The marker turns viewport positions into places within its own box, so it too must hang from
    // the full screen. It also needs the crosshair to exist, as it dims it.
    hud.shotMarker = &ShotMarker::Build(*screen.Parent(), *hud.crossHair);

    // Must come before the helpers below, which put their controls into this panel.
    hud.GameplayPanel = &AddBox(screen, "GameplayPanel");
    hud.GameplayPanel->Add<Entrance>(1.04f);
    AddLeftThumb(hud, mover);
    AddRightThumb(hud);
    AddAbilityPanels(hud, screen);
    AddSettings(hud, screen, *mover.camControl);
    // One order above the HUD, while the controls are one below it, so an open backpack covers
    // them.
    hud.BackPackMenu = &Backpack::Build(AddScreen(root, "BackpackScreen", SortOrder::kHud + 1));
    return hud;
}

}  // namespace Quorvane::Vantrel::Dredgeling
