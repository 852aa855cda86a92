/*
 * Builds the lobby's two pages, a list of public games and a form for a private game's code, and
 * connects their buttons. Each page puts its panel component on its root, hands that panel
 * pointers to the widgets it works with, and returns the root. AddLobbyScreens stores both roots
 * in one LobbyUIController, which the back buttons call, and then adds the connecting overlay and
 * the network manager that uses it.
 */
#include "menu/lobby/lobby_screens.h"

#include "engine/platform/screen.h"
#include "kit/messages/notifications.h"
#include "menu/lobby/lobby_network_manager.h"
#include "menu/lobby/lobby_ui_controller.h"
#include "menu/lobby/private_game_panel.h"
#include "menu/lobby/public_game_panel.h"
#include "menu/lobby/region_selector.h"
#include "menu/page.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr std::size_t kLongestCode = 16;
constexpr float kRegionWidth = 330;
constexpr float kIconSize = 48;

Page AddLobbyPage(Object& parent, std::string name, std::string title, LobbyUIController& screens) {
    const Page page = AddPage(parent, std::move(name), std::move(title));
    // Both pages go back through the same controller, so it has to exist before either page is
    // built.
    page.back.button->onClick.Connect(&screens, &LobbyUIController::ShowMenu);
    return page;
}

void AddEmptyNote(Object& list, PublicGamePanel& panel) {
    panel.emptyNote = &AddColumn(list, "Empty", Sized(kFill, kFit), Space::kS);
    AddPicture(*panel.emptyNote, "Icon", IconPath("swords"), Sized(160, 160), Palette::kMuted.WithAlpha(0.5f));
    // Both texts start empty. The panel gets pointers to them and to the whole column, so that it
    // can change them while the page is in use.
    panel.errorText = &AddText(*panel.emptyNote, "Status", "", kHeadingText);
    panel.adviceText = &AddText(*panel.emptyNote, "Advice", "", kCaptionText);
}

Dropdown& AddRegionDropdown(Object& bar, std::string name, std::string caption) {
    // The caption's object is named after the dropdown, as in "NetworkRegionCaption". This has to
    // be done before the next line moves the name away.
    AddText(bar, name + "Caption", std::move(caption), kCaptionText.In(Palette::kMuted), Sized(kFit, kFill));
    // The fixed width keeps the bar's layout the same whichever region is chosen, while the
    // caption takes just the room its text needs.
    return AddDropdown(bar, std::move(name), Sized(kRegionWidth, kTouchSize));
}

// The regions that are only stored, for the services that will read them, in the bar beside the list's refresh.
void AddRegionSelector(const Page& page) {
    AddPicture(page.bar, "RegionIcon", IconPath("globe"), Sized(kIconSize, kIconSize), Palette::kMuted);
    Dropdown& network = AddRegionDropdown(page.bar, "NetworkRegion", "Network");
    Dropdown& chat = AddRegionDropdown(page.bar, "ChatRegion", "Chat");
    // The order matters: both arguments have the same type, so exchanging network and chat would
    // still compile.
    page.root.Add<RegionSelector>(network, chat);
}

Object& AddPublicPage(Object& parent, LobbyUIController& screens) {
    const Page page = AddLobbyPage(parent, "PublicGames", "PUBLIC GAMES", screens);
    // Added before the widgets, because their clicks connect to it and AddEmptyNote fills in its
    // fields.
    auto& panel = page.root.Add<PublicGamePanel>();
    AddRegionSelector(page);
    AddIconButton(page.bar, "Refresh", "refresh", ButtonKind::Secondary)
        .button->onClick.Connect(&panel, &PublicGamePanel::RefreshList);

    Object& sheet = AddPanel(page.content, "Games", Sized(1400, kFill));
    sheet.Add<LineLayout>(LineLayout::kColumn, Space::kM, Insets::All(Space::kM));
    // The scrolling list and the empty note share this box, so the note stands where the games
    // would be, above the create button.
    Object& list = AddBox(sheet, "List");
    panel.sessionInfoContainer = &AddScrollList(list, "Sessions", Fill());
    AddEmptyNote(list, panel);
    panel.createSessionButton =
        &AddButton(sheet, "Create", "CREATE A GAME", ButtonKind::Primary, Sized(640, 120), "plus");
    panel.createSessionButton->button->onClick.Connect(&panel, &PublicGamePanel::CreateSession);
    return page.root;
}

UIInputField& AddCodeField(Object& sheet) {
    Object& row = AddRow(sheet, "CodeRow", Sized(kFill, 120), Space::kS);
    UIInputField& code = AddInputField(row, "Code", "Game code", Fill(), "key");
    code.KeepUpperCase();  // as the codes are made, so a friend's typing finds the game
    TextField& field = *code.inputField;
    field.characterLimit = kLongestCode;
    field.shown->size = kTitleText.size;
    field.shown->color = Palette::kGold;
    // The text is read at the moment of the press, so the clipboard gets what the field holds
    // then. The field is captured by reference, which works because it sits in the same row as the
    // button and must live as long as it does.
    AddIconButton(row, "Copy", "copy", ButtonKind::Secondary).button->onClick.Connect([&field] {
        Service<Clipboard>().SetText(field.GetText());
        NotificationManager::instance()->ShowNotification("Code copied", NotifColor::green);
    });
    return code;
}

Object& AddPrivatePage(Object& parent, LobbyUIController& screens) {
    const Page page = AddLobbyPage(parent, "PrivateGame", "PRIVATE GAME", screens);
    auto& panel = page.root.Add<PrivateGamePanel>();
    // The height follows the contents, so anything added to the form makes it taller, while the
    // public page's sheet fills the height it is given.
    Object& sheet = AddPanel(page.content, "Form", At(Anchor::kCenter, {0, Space::kXL}, {1040, kFit}));
    sheet.Add<LineLayout>(LineLayout::kColumn, Space::kM, Insets::All(Space::kXL));
    AddText(sheet, "Heading", "PLAY WITH FRIENDS", kTitleText);
    AddText(sheet, "Hint",
            "Create a game and send your friends this code,\nor type the code that they sent you and join.",
            kBodyText.In(Palette::kMuted).Wrapped());
    panel.nameInputField = &AddCodeField(sheet);
    // The fixed height reserves a line for the message, so the buttons below do not shift when one
    // appears or goes.
    panel.errorText = &AddText(sheet, "Status", "", kCaptionText.Bold().In(Palette::kAlert), Sized(kFill, 40));

    Object& buttons = AddRow(sheet, "Buttons", Sized(kFill, 120));
    AddButton(buttons, "Join", "JOIN", ButtonKind::Secondary, Fill(), "play")
        .button->onClick.Connect(&panel, &PrivateGamePanel::JoinServer);
    AddButton(buttons, "Create", "CREATE", ButtonKind::Primary, Fill(), "plus")
        .button->onClick.Connect(&panel, &PrivateGamePanel::CreateServer);
    return page.root;
}

}  // namespace

void AddLobbyScreens(Object& parent, Object& menuPanel) {
    // Created first, since the page builders take it by reference for their back buttons; its own
    // fields are filled in as the pages are made.
    auto& screens = parent.AddChild("LobbyUIController").Add<LobbyUIController>();
    screens.menuPanel = &menuPanel;
    screens.publicPanel = &AddPublicPage(parent, screens);
    screens.privatePanel = &AddPrivatePage(parent, screens);
    screens.loadingUI = &AddLoadingOverlay(parent, "Connecting", "CONNECTING");
    // Comes last, because its OnEnable shows the connecting overlay through the controller, and so
    // needs both in place.
    parent.AddChild("LobbyNetworkManager").Add<LobbyNetworkManager>();
}

}  // namespace Quorvane::Vantrel
