/*
 * Builds the team's share of the menu and wires its parts to each other. The slots come first,
 * because they create the CharacterPanel that both the home menu and the picker page are then
 * connected to. On the picker page, each new widget is handed to a field of the picker or of the
 * armour manager, which work on the object tree through those pointers. Clicks run the other way,
 * from the buttons into methods of the panel, the picker and the manager.
 */
#include "menu/team/team_screens.h"

#include "catalog/modes/game_mode_data.h"
#include "menu/page.h"
#include "menu/team/character_selecton_panel.h"
#include "menu/team/customisation_manager_menu.h"
#include "profile/profile_hooks.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;
using Picker = CharacterSelectonPanel;

constexpr float kPreviewWidth = 620;
constexpr Vec2 kCellSize{200, 230};

CharacterPanel& AddSlots(Object& parent, const HomeScreen& home, const MenuStage& stage) {
    Object& studios = parent.AddChild("Studios");
    // All studios share this parent, so one switch shows or hides the whole team. It starts hidden
    // and follows the two profile hooks.
    studios.SetActive(false);
    Service<ProfileHooks>().onShowMenu.Connect(&studios, [&studios] { studios.SetActive(true); });
    Service<ProfileHooks>().onHideMenu.Connect(&studios, [&studios] { studios.SetActive(false); });

    auto& team = home.menu.GetObject().Add<CharacterPanel>();
    team.menuPanel = &home.menu.GetObject();
    Object& slots = AddBox(home.view, "Team");
    slots.SetSiblingIndex(0);
    // One index ties a stand, its studio and its button together. Both vectors grow in step, so
    // entry 2 of each belongs to stand 2, and a click on that button passes 2 to
    // EnableRaceSelectPanel. Skipping a stand here would shift the later entries.
    for (int index = 0; index < MenuStage::kStands; ++index) {
        RenderStudio& studio = RenderStudio::Build(studios, stage.Stand(index));
        auto& slot = AddCharacterButton::Build(slots, fmt::format("Slot{}", index), studio);
        // The index is captured by value because the loop variable changes and is gone by the time
        // of a click.
        slot.onClick.Connect([&team, index] { team.EnableRaceSelectPanel(index); });
        team.renderStudios.push_back(&studio);
        team.characterButtonsCollection.push_back(&slot);
    }
    return team;
}

void ConnectToMenu(CharacterPanel& team, MenuPanel& menu) {
    menu.characterPanel = &team;
    // The option arrives as a plain int and is cast unchecked, so the option's values have to
    // match the numbers of GameName.
    menu.gameOptions->characterPanel.Connect(
        [&team](int mode) { team.SetSelectedGameMode(static_cast<GameName>(mode)); });
    // Until the team is complete, its first empty slot is what to press next.
    team.onTeamChecked.Connect([&play = *menu.publicSessionsButton](bool complete) {
        // Runs on each check, so the button also falls back to Secondary when a complete team
        // becomes incomplete again.
        Restyle(play, complete ? ButtonKind::Primary : ButtonKind::Secondary);
    });
}

// The race view and the armour view each get one of these. Both call the same
// ConfirmCharacterSelection, so the player can confirm from either view.
Object& AddConfirmButton(Object& parent, Picker& picker) {
    UIButton& button = AddButton(parent, "Confirm", "CONFIRM", ButtonKind::Primary, Sized(kFill, kTouchSize), "check");
    button.button->onClick.Connect(&picker, &Picker::ConfirmCharacterSelection);
    return button.GetObject();
}

// The texts start empty and the abilities column has no rows; the picker gets pointers to them so
// that they can be filled for the chosen race.
void AddRaceDetails(Object& view, Picker& picker) {
    Object& details = AddScrollList(view, "Details", Fill(), Space::kXS);
    Object& heading = AddRow(details, "Heading", Sized(kFill, 72));
    picker.raceName = &AddText(heading, "Name", "", kTitleText.Left());
    picker.matchUps = &AddText(heading, "MatchUps", "", kCaptionText.Bold(), Sized(kFit, kFit));
    // Lets the match-up text carry markup, which would otherwise show as plain characters.
    picker.matchUps->richText = true;
    picker.raceData = &AddText(details, "Description", "", kCaptionText.Left().Wrapped(), Sized(kFill, 80));
    picker.abilityText = &AddText(details, "AbilityHeading", "", kHeadingText.OfSize(36).In(Palette::kViolet));
    picker.abilitiesParent = &AddColumn(details, "Abilities", Sized(kFill, kFit), Space::kXS);
}

void AddRaceView(Object& sheet, Picker& picker, CustomisationManager_Menu& armour) {
    Object& view = AddPanel(sheet, "Races", Fill());
    view.Add<LineLayout>(LineLayout::kColumn, Space::kS, Insets::All(Space::kM));
    picker.characterSelectionPanel = &view;
    Object& races = AddRow(view, "Row", Sized(kFill, 200), Space::kS);
    // One button for each race in the game's data, in the order of that data, so a new race there
    // needs no change here. They share a row of fixed height.
    for (const RaceSCRO* race : GameModeDataSO::Get().races)
        picker.characterRaceButtonCollection.push_back(&CharacterRaceButton::Build(races, race->raceName, picker));
    AddRaceDetails(view, picker);

    Object& buttons = AddRow(view, "Buttons", Sized(kFill, kTouchSize));
    UIButton& customise =
        AddButton(buttons, "Customise", "ARMOUR", ButtonKind::Secondary, Sized(kFill, kTouchSize), "armour");
    // One click has two listeners: the picker opens the armour view, and the armour manager lists
    // the pieces for it.
    customise.button->onClick.Connect(&picker, &Picker::OpenCustomizationPanel);
    customise.button->onClick.Connect(&armour, &CustomisationManager_Menu::DisplayAvailableItems);
    picker.CustomiseButton = &customise.GetObject();
    // This is the picker's field for the confirm button, not the AddButton function called above.
    // Only the race view's confirm button is kept; the one in the armour view is not.
    picker.AddButton = &AddConfirmButton(buttons, picker);
}

void AddArmourView(Object& sheet, Picker& picker, CustomisationManager_Menu& armour) {
    Object& view = AddRow(sheet, "Armour", Fill());
    view.Add<Entrance>(0.98f);
    picker.characterCustomizationPanel = &view;
    // The column is exactly one cell wide, 200, and the wardrobe beside it takes the rest of the
    // row.
    Object& worn = AddColumn(view, "Worn", Sized(kCellSize.x, kFill), Space::kS);
    armour.headSlot = &CustomisationSlot::BuildEquipmentCell(worn, CustomisationItemType::Helmet);
    armour.torsoSlot = &CustomisationSlot::BuildEquipmentCell(worn, CustomisationItemType::Torso);
    armour.handSlot = &CustomisationSlot::BuildEquipmentCell(worn, CustomisationItemType::Hand);
    armour.legSlot = &CustomisationSlot::BuildEquipmentCell(worn, CustomisationItemType::Legs);

    Object& list = AddPanel(view, "Wardrobe", Fill());
    list.Add<LineLayout>(LineLayout::kColumn, Space::kS, Insets::All(Space::kM));
    armour.scrollViewBackground = &list;
    armour.hint = &AddText(list, "Hint", "", kCaptionText);
    armour.itemListContainer = &AddScrollView(list, "Pieces", Fill());
    armour.itemListContainer->Add<GridLayout>(kCellSize, Space::kS, Insets{.right = Space::kS}).widenCells = true;
    AddConfirmButton(list, picker);
    // The dragged picture belongs to the view and not to the list, so it is not part of the
    // scrolled content.
    armour.dragImage = &AddPicture(view, "Dragged", "", Sized(220, 220).Floating());
    // The races and the armour are both set to fill the same row, so one of them has to start
    // hidden. The page therefore opens on the races.
    view.SetActive(false);
}

Picker& AddPickerPage(Object& parent, CharacterPanel& team) {
    const Page page = AddPage(parent, "RacePicker", "");
    Picker& picker = page.root.Add<Picker>();
    // Copied from the team, so AddSlots must have set it before this page is built.
    picker.menuPanel = team.menuPanel;
    picker.characterPanel = &team;
    picker.title = &page.title;
    // Removes whatever the page itself connected to its back button, so that a press runs only the
    // picker's GoBack.
    page.back.button->onClick.Clear();
    page.back.button->onClick.Connect(&picker, &Picker::GoBack);

    // The home screen's previews ask it for armour too, so it is not on the page.
    Object& wardrobe = parent.AddChild("CustomisationManager");
    auto& armour = wardrobe.Add<CustomisationManager_Menu>();
    armour.characterSelectonPanel = &picker;
    armour.clickSound = &wardrobe.Add<AudioSource>("ui/equip");

    Object& sheet = AddRow(page.content, "Columns", Fill());
    Object& preview = AddBox(sheet, "Preview", Sized(kPreviewWidth, kFill));
    // PreviewImage::Show looks for a RawImage on its own object, so the two components must stay
    // together here.
    preview.Add<RawImage>().keepShape = true;
    picker.characterImage = &preview.Add<PreviewImage>();
    // Both views store their widgets in the picker or the manager and connect buttons to them, so
    // those two must exist by now.
    AddRaceView(sheet, picker, armour);
    AddArmourView(sheet, picker, armour);
    return picker;
}

}  // namespace

void AddTeamScreens(Object& parent, const HomeScreen& home, const MenuStage& stage) {
    CharacterPanel& team = AddSlots(parent, home, stage);
    ConnectToMenu(team, home.menu);
    // Closes the circle: the picker already points to the team, and now the team points to the
    // picker.
    team.characterSelectionPanel = &AddPickerPage(parent, team);
}

}  // namespace Quorvane::Vantrel
