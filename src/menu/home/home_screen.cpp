/*
 * Builds the home screen's widgets and hands them to MenuPanel, which holds pointers to those it
 * works with. The helpers each fill some of these pointers, and ConnectHooks runs only after all
 * of them. Everything that a page may cover sits under one view, while the panel and its loading
 * overlay are outside it. The result comes back inactive, together with the places where callers
 * can add more.
 */
#include "menu/home/home_screen.h"

#include "catalog/items/item_catalog.h"
#include "menu/home/game_mode_button.h"
#include "menu/lobby/lobby_ui_controller.h"
#include "menu/page.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr float kHeaderHeight = 128;
constexpr float kRailButtonSize = 112;
// What the account service takes.
constexpr std::size_t kLongestNickname = 25;

// The prompt is there to be typed in.
class FocusWhenShown final : public Component {
    // Goes through After so that the field is not activated in the middle of being enabled.
    void OnEnable() override {
        After(0, [this] { GetObject().Get<TextField>()->Activate(); });
    }
};

// A reason given on one visit stays with it.
class ForgetWhenHidden final : public Component {
public:
    // Must be set before the object is first hidden, since OnDisable uses it.
    Object* line = nullptr;

private:
    void OnDisable() override { line->SetActive(false); }
};

// The limit stops typing at the longest name; a name that is too short is not caught here.
UIInputField& AddNicknameField(Object& parent, std::string placeholder, std::string_view icon) {
    UIInputField& field = AddInputField(parent, "Nickname", std::move(placeholder), Sized(kFill, kTouchSize), icon);
    field.inputField->characterLimit = kLongestNickname;
    return field;
}

Image& AddCover(Object& parent, std::string name, const Placement& placement, float radius) {
    Image& picture = AddPicture(parent, std::move(name), "", placement);
    picture.fit = Image::Fit::Cover;
    picture.cornerRadius = radius;
    return picture;
}

void AddPlayerPlate(Object& header, MenuPanel& menu) {
    Object& plate = AddPanel(header, "Player", Sized(560, kHeaderHeight));
    plate.Add<LineLayout>(LineLayout::kRow, Space::kS, Insets::All(Space::kS));
    // Floating keeps the banner out of the row, so it spans the whole plate behind the avatar and
    // the name, which are added after it.
    menu.bannerImage1 = &AddCover(plate, "Banner", Fill().Floating(), kPanelRadius);
    menu.profilePic = &AddCover(plate, "Avatar", Sized(kTouchSize, kTouchSize), kControlRadius);
    // The picture's own object becomes the button, so a click anywhere on the avatar counts.
    menu.profilePicOptions = &MakeButton(menu.profilePic->GetObject());
    menu.playerIdInputField = &AddNicknameField(plate, "Nickname", "edit");

    // The catalogue has to contain this item, as the icon's picture is taken from its entry.
    const ItemBase& booster = *ItemCatalog::Get().Find(ItemIds::kXpBoost);
    menu.XPboostIcon = &AddPicture(header, "XPBoost", booster.itemImage, Sized(kTouchSize, kTouchSize)).GetObject();
    menu.XPboostIcon->Add<Pulse>(0.06f);
    menu.XPboostIcon->SetActive(false);
}

void AddPlayPanel(Object& view, Object& popups, MenuPanel& menu, bool developer) {
    Object& panel = AddPanel(view, "PlayPanel", At(Anchor::kBottomRight, {-kScreenMargin, kScreenMargin}, {520, kFit}));
    panel.Add<LineLayout>(LineLayout::kColumn, Space::kS, Insets::All(Space::kM));
    // The offset points to the edge that the panel sits at, here the right; the header's points up
    // and the rail's left.
    panel.Add<Entrance>(1.f, Vec2(Space::kXL, 0));
    // The list of modes goes on popups and not in this panel, so that it is drawn above the rest
    // of the screen and is not laid out in the column.
    menu.gameOptions = &AddModePicker(panel, popups, Sized(kFill, 290), developer);
    menu.regionOptions = &AddOptions(panel, "Region");
    Text& region = *menu.regionOptions->optionText;
    // Moved in from the sides and down from the top, to make room for the heading that is added
    // above it.
    BoxOf(region).Place(Fill({.left = 76, .right = 76, .top = 38}));
    region.size = 34;
    AddText(menu.regionOptions->GetObject(), "Heading", "Region", kCaptionText, At(Anchor::kTop, {0, -4}, {kFit, 40}));
    menu.privateSessionButtons =
        &AddButton(panel, "Private", "PRIVATE GAME", ButtonKind::Secondary, Sized(kFill, kTouchSize), "key");
    menu.publicSessionsButton = &AddButton(panel, "Play", "PLAY", ButtonKind::Primary, Sized(kFill, 140), "swords");
    menu.publicSessionsButton->caption->size = kTitleText.size;
    // It leads nowhere, so it stays out of sight.
    menu.quickPlayButton = &AddButton(panel, "QuickPlay", "QUICK PLAY", ButtonKind::Secondary);
    menu.quickPlayButton->GetObject().SetActive(false);
}

void AddNamePrompt(Object& popups, MenuPanel& menu) {
    const Dialog dialog = AddDialog(popups, "NamePrompt", 860);
    AddText(dialog.body, "Title", "CHOOSE A NICKNAME", kTitleText);
    // The 25 has to stay in step with kLongestNickname, which caps the field below.
    AddText(dialog.body, "Hint", "Other players will see it. Use 3 to 25 letters and numbers.", kCaptionText.Wrapped());
    menu.tempPlayerIDInputField = &AddNicknameField(dialog.body, "Nickname", "user");
    TextField& field = *menu.tempPlayerIDInputField->inputField;
    field.GetObject().Add<FocusWhenShown>();
    menu.nameRefusal =
        &AddText(dialog.body, "Refusal", "", kCaptionText.Bold().In(Palette::kAlert).Wrapped(), Sized(kFill, kFit));
    menu.nameRefusal->GetObject().SetActive(false);
    // Given its line at once, because hiding the dialog at the end of this function may already
    // call OnDisable.
    dialog.root.Add<ForgetWhenHidden>().line = &menu.nameRefusal->GetObject();

    Object& buttons = AddRow(dialog.body, "Buttons", Sized(kFill, kTouchSize));
    AddButton(buttons, "Later", "LATER", ButtonKind::Secondary)
        .button->onClick.Connect(&menu, &MenuPanel::NamePanelBackButton);
    // A name that was refused has emptied the field, and the prompt stays for another.
    const auto confirm = [&menu, &field] {
        field.GetText().empty() ? field.Activate() : menu.NamePanelConfirmButton();
    };
    AddButton(buttons, "Confirm", "CONFIRM", ButtonKind::Primary).button->onClick.Connect(confirm);
    field.onSubmit.Connect([confirm](const std::string&) { confirm(); });
    menu.EnterNamePanel = &dialog.root;
    dialog.root.SetActive(false);
}

}  // namespace

HomeScreen AddHomeScreen(Object& parent, bool developer) {
    Object& object = parent.AddChild("MenuPanel");
    // Switched off before MenuPanel is added, so that the panel does not come to life while its
    // pointers are still unset. The caller switches it on.
    object.SetActive(false);
    MenuPanel& menu = object.Add<MenuPanel>();
    Object& view = AddScreen(object, "Home");
    Object& popups = AddScreen(view, "Popups", SortOrder::kPopup);
    // Only the view is hidden, and its popups with it; MenuPanel is on the parent object and stays
    // active under an open page.
    Service<OpenPages>().onCovered.Connect(&view, [&view](bool covered) { view.SetActive(!covered); });

    Object& top = AddBox(view, "Top", Fill(Insets::All(kScreenMargin)));
    Object& header = AddRow(top, "Header", At(Anchor::kTop, {0, 0}, {kFill, kHeaderHeight}), Space::kS);
    header.Add<Entrance>(1.f, Vec2(0, Space::kXL));
    AddPlayerPlate(header, menu);
    AddSpring(header);
    // Starts below the header: its height and a gap down from the top of the same box.
    const Placement railPlace = At(Anchor::kTopLeft, {Space::kM, -kHeaderHeight - Space::kL}, {kRailButtonSize, kFit});
    Object& rail = AddColumn(top, "Rail", railPlace, Space::kXL);
    rail.Add<Entrance>(1.f, Vec2(-Space::kXL, 0));

    AddPlayPanel(view, popups, menu, developer);
    AddNamePrompt(popups, menu);
    // Belongs to the panel's object and not to the view, so a page that covers the view does not
    // hide it.
    menu.loadingScreen = &AddLoadingOverlay(object, "ProfileLoading", "LOADING YOUR PROFILE");
    menu.loadingScreen->Add<LoadingScreen>();
    // Comes last, when the widgets it may connect are all in place.
    menu.ConnectHooks();
    return {menu, view, header, rail, popups};
}

UIButton& AddRailButton(const HomeScreen& home, std::string name, std::string_view icon, std::string caption,
                        Object& page) {
    UIButton& button = AddIconButton(home.rail, std::move(name), icon, ButtonKind::Secondary,
                                     Sized(kRailButtonSize, kRailButtonSize), std::move(caption));
    // The button only shows the page and never hides it. The page is also the connection's owner,
    // as it is what the handler uses.
    button.button->onClick.Connect(&page, [&page] { page.SetActive(true); });
    return button;
}

}  // namespace Quorvane::Vantrel
