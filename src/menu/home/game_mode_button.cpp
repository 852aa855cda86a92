/*
 * Builds the card for the chosen game mode and the dialog of cards it is chosen from. A click on a
 * list entry goes through GameModeButton to UIOptions, whose onChange then rewrites the picker's
 * card. The value passed along that path is the number of the GameName itself and not a position
 * in the list, so the order of the cards can change freely.
 */
#include "menu/home/game_mode_button.h"

#include <algorithm>

#include "base/text.h"
#include "catalog/modes/game_mode_data.h"
#include "menu/lobby/listed_modes.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;
using enum GameName;

constexpr float kLabelHeight = 112;
constexpr float kTestIconSize = 56;

// References to the parts of a card that its user still has to fill or connect. A copy refers to
// the same parts.
struct ModeCard {
    Image& picture;
    Text& name;
    Text& summary;
    UIButton& button;
};

std::string SummaryOf(GameName mode) {
    const GameModeDataSO& data = GameModeDataSO::Get();
    // A mode without a count of its own is taken as one hero each. A room of 2 with 3 characters
    // reads "2 players, 3 heroes each".
    const int characters = data.PlayableCharacterCount(mode).value_or(1);
    return fmt::format("{} players, {} {} each", data.RoomSize(mode), characters, characters == 1 ? "hero" : "heroes");
}

// Leaves the name blank: in the list GameModeButton writes it when enabled, and for the picker
// AddModePicker does. The whole card is the button, not just its label.
ModeCard AddModeCard(Object& parent, std::string name, GameName mode, const Placement& placement) {
    Object& card = AddBox(parent, std::move(name), placement);
    Image& picture = card.Add<Image>(PictureOf(mode));
    picture.fit = Image::Fit::Cover;
    picture.cornerRadius = kControlRadius;
    picture.bottomTint = {0.2f, 0.2f, 0.34f};
    Object& label = AddColumn(card, "Label", At(Anchor::kBottom, {0, 0}, {kFill, kLabelHeight}), 0);
    label.Get<LineLayout>()->padding = Insets::Sides(Space::kM, Space::kXS);
    Text& title = AddText(label, "Name", "", kHeadingText.Left().Bold());
    Text& summary = AddText(label, "Summary", SummaryOf(mode), kCaptionText.Left().In(kWhite));
    return {picture, title, summary, MakeButton(card)};
}

// Puts the chooser on the button's own object, so that showing the list enables it and fills in
// the label.
void BindMode(UIButton& button, Text& label, UIOptions& options, GameName mode) {
    auto& chooser = button.GetObject().Add<GameModeButton>(label, options, mode);
    button.button->onClick.Connect(&chooser, &GameModeButton::SelectGameMode);
}

// Only a developer may wander into a test map: a player would find a half-built world and an empty room.
void AddTestModes(Object& body, UIOptions& options) {
    Object& tests = AddRow(body, "Tests", Sized(kFill, kTouchSize));
    AddPicture(tests, "Icon", IconPath("console"), Sized(kTestIconSize, kTestIconSize), Palette::kMuted);
    for (const GameName mode : {Test_Jungle, Test_Frozen, Test_Urban, Test_Whitebox}) {
        // The caption starts blank because BindMode's chooser writes the title.
        UIButton& button = AddButton(tests, std::string(EnumName(mode)), "", ButtonKind::Secondary);
        BindMode(button, *button.caption, options, mode);
    }
}

// Returns the dialog hidden. Its Close button makes the same call on options as the card that
// opens the list, so options needs the dialog in gameModeList before either is clicked.
Object& AddModeList(Object& popups, UIOptions& options, bool developer) {
    const Dialog dialog = AddDialog(popups, "ModeList", 1640);
    Object& bar = AddRow(dialog.body, "Bar", Sized(kFill, kTouchSize));
    AddText(bar, "Title", "CHOOSE A BATTLE", kTitleText.Left());
    AddIconButton(bar, "Close", "close", ButtonKind::Secondary)
        .button->onClick.Connect(&options, &UIOptions::OpenGameModeSelectOptions);

    Object& grid = AddBox(dialog.body, "Maps", Sized(kFill, kFit));
    grid.Add<GridLayout>(Vec2(496, 290), Space::kM);
    for (const GameName mode : {Jungle_1v1, Frozen_1v1, Urban_1v1, Jungle_4v4, Frozen_4v4, Urban_4v4}) {
        // The empty placement leaves size and position to the grid.
        const ModeCard card = AddModeCard(grid, std::string(EnumName(mode)), mode, {});
        BindMode(card.button, card.name, options, mode);
    }
    if (developer) AddTestModes(dialog.body, options);
    dialog.root.SetActive(false);
    return dialog.root;
}

}  // namespace

UIOptions& AddModePicker(Object& parent, Object& popups, const Placement& placement, bool developer) {
    const ModeCard card = AddModeCard(parent, "Mode", Jungle_1v1, placement);
    Object& object = card.button.GetObject();
    Object& badge = AddBox(object, "Change", At(Anchor::kTopRight, {-Space::kS, -Space::kS}, {72, 72}));
    badge.Add<Image>(Palette::kGlass, Image::kRound);
    AddPicture(badge, "Icon", IconPath("edit"), Fill(Insets::All(Space::kS)));

    // The picker keeps the mode's own name in a hidden text, and the card shows its title.
    Object& value = object.AddChild("Options");
    UIOptions& options = value.Add<UIOptions>();
    options.optionText = &AddText(value, "Value", "", kCaptionText);
    options.optionText->SetEnabled(false);
    // The list's buttons refer to options, so options has to exist first and is given the finished
    // list afterwards.
    options.gameModeList = AddModeList(popups, options, developer);
    // Set by hand, as onChange only speaks once another mode is picked.
    card.name.text = ModeTitle(Jungle_1v1);
    // The card is captured by value because the local struct is gone when the signal fires, while
    // the parts it refers to live on in the scene. Capturing it by reference would dangle.
    options.onChange.Connect([card, &options](const std::string&) {
        // Undoes the cast in SelectGameMode, so the two must agree on what the index means.
        const auto mode = static_cast<GameName>(options.currentIndex);
        card.name.text = ModeTitle(mode);
        card.picture.picture = PictureOf(mode);
        card.summary.text = SummaryOf(mode);
    });
    card.button.button->onClick.Connect(&options, &UIOptions::OpenGameModeSelectOptions);
    return options;
}

void GameModeButton::OnEnable() {
    gameModeText.text = ModeTitle(selectedGame);
}

// A mode that is not among the listed ones falls back to its enum name, so a title is found for
// test maps as well.
std::string ModeTitle(GameName mode) {
    const auto* listed = std::ranges::find(kListedModes, mode, &ListedMode::mode);
    return listed != std::end(kListedModes) ? std::string(listed->label) : std::string(EnumName(mode));
}

std::string PictureOf(GameName mode) {
    const std::vector<std::string_view> words = Split(EnumName(mode), '_');
    // The map is the first word of a mode's name, except after "Test", where it is the last.
    // Jungle_1v1 gives pictures/maps/jungle.png and Test_Frozen gives pictures/maps/frozen.png, so
    // modes on one map share a picture.
    return fmt::format("pictures/maps/{}.png", ToLower(words.front() == "Test" ? words.back() : words.front()));
}

}  // namespace Quorvane::Vantrel
