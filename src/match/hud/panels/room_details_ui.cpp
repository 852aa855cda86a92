/*
 * Shows the room's name and its people in the corner, first as one list of players and, once teams
 * exist, as two lists of characters. RefreshPlayerList rewrites the first list from the
 * controller's players. ShowTeamPlayerList switches to the team lists and keeps their rows in two
 * vectors, from which eliminated characters are removed, so positions count the living only.
 * Leaving also passes through here: LeaveGame asks first during play, and ReturnToMenu ends the
 * session or loads the lobby.
 */
#include "match/hud/panels/room_details_ui.h"

#include "kit/style/style.h"
#include "kit/utility/misc.h"
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"
#include "match/hud/panels/game_ui.h"
#include "profile/save/save_manager.h"
#include "session/network_runner_handler.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr float kListWidth = 430;

Object& AddTeamList(Object& parent, std::string name, std::string title, Color color) {
    Object& column = AddColumn(parent, std::move(name), Sized(kListWidth, kFit), Space::kXS);
    AddText(column, "Title", std::move(title), kHeadingText.OfSize(34).Bold().Left().In(color));
    return AddColumn(column, "Rows", Sized(kFill, kFit), Space::kXS);
}

// The rows are fetched again after each resize, so callers should replace the pointers they held
// before.
std::vector<PlayerRow*> MakeRows(Object& container, int count) {
    QVN::Utilities::Misc::ResizeContainer(container, count, PlayerRow::Recipe());
    return container.GetAllInChildren<PlayerRow>();
}

}  // namespace

void RoomDetailsUI::Build(Object& root) {
    Object& screen = AddScreen(root, "Room", SortOrder::kHud + 3);
    auto& room = screen.Add<RoomDetailsUI>();
    Object& corner = AddColumn(screen, "Corner", At(Anchor::kTopLeft, {Space::kM, -Space::kM}, {kFit, kFit}), Space::kS,
                               Anchor::kTopLeft);

    Object& buttons = AddRow(corner, "Buttons", Sized(kFit, kMatchTouchSize), Space::kS);
    const Placement round = Sized(kMatchTouchSize, kMatchTouchSize);
    AddIconButton(buttons, "Leave", "leave", ButtonKind::Glass, round)
        .button->onClick.Connect(&room, &RoomDetailsUI::LeaveGame);
    AddIconButton(buttons, "Details", "team", ButtonKind::Glass, round).button->onClick.Connect([&room] {
        room.containerGo->SetActive(!room.containerGo->IsActive());
    });

    Object& panel = AddPanel(corner, "Lists", Sized(kFit, kFit));
    panel.Add<LineLayout>(LineLayout::kColumn, Space::kS, Insets::All(Space::kM));
    panel.Add<Entrance>(1.f, Vec2(0, 30));
    // The container holds the lists but not the two buttons, so Details can bring the lists back
    // after they are hidden.
    room.containerGo = &panel;
    room.roomIdText = &AddText(panel, "RoomId", "", kHeadingText.Bold().Left(), Sized(kFill, 50));
    room.PlayerListContainer = &AddColumn(panel, "Players", Sized(kListWidth, kFit), Space::kXS);
    room.teamLists = &AddRow(panel, "Teams", Sized(kFit, kFit), Space::kS, Anchor::kTop);
    room.TeamRedContainer = &AddTeamList(*room.teamLists, "Red", "TEAM RED", Palette::kTeamRed);
    room.TeamBlueContainer = &AddTeamList(*room.teamLists, "Blue", "TEAM BLUE", Palette::kTeamBlue);
    room.teamLists->SetActive(false);
}

void RoomDetailsUI::OnStart() {
    const NetworkRunner* runner = NetworkBehaviour::Runner();
    // Without a runner the label is just "Room: " with no name.
    roomIdText->text = "Room: " + (runner ? runner->Session().name : "");
    GameController::instance()->onRefreshPlayerList.Connect(this, &RoomDetailsUI::RefreshPlayerList);
    // The profile is used only when a save manager exists; otherwise the panel works without
    // following banner changes.
    if (SaveManager::instance()) LiveProfile().OnEquippedBannerIDChanged.Connect(this, &RoomDetailsUI::BannerUpdated);
    RefreshPlayerList();
}

void RoomDetailsUI::RefreshPlayerList() {
    const auto& players = GameController::instance()->players;
    playerIndicators = MakeRows(*PlayerListContainer, players.Count());
    for (int i = 0; i < players.Count(); ++i) {
        const PlayerRow& row = *playerIndicators[i];
        // An entry without a player still keeps its row, blank and white, so row i goes on
        // matching player i.
        const NetworkPlayerData* data = players[i] ? &players[i]->networkPlayerData : nullptr;
        row.nameText->text = data ? data->NickName.Get() : "";
        if (data) row.ShowBanner(data->bannerID);
        const bool ready = data && data->ready;
        row.ShowStatus(!data ? "" : ready ? "Ready" : "Not Ready", ready ? Palette::kGood : kWhite);
    }
}

void RoomDetailsUI::InitialiseTeamIndicator() const {
    for (std::size_t i = 0; i < playerIndicators.size(); ++i) {
        const PlayerRow& row = *playerIndicators[i];
        // The colour goes by the row's index: players 0 and 2 are red, 1 and 3 blue. A later
        // ShowStatus recolours the status but leaves the name as set here.
        row.nameText->color = row.statusText->color = i % 2 == 0 ? Palette::kTeamRed : Palette::kTeamBlue;
    }
}

void RoomDetailsUI::ForceAllPlayerStatusToReady() {
    // The refresh writes the real ready states, so it must come before they are overwritten. A
    // later refresh shows the real states again.
    RefreshPlayerList();
    for (const PlayerRow* row : playerIndicators) row->ShowStatus("Ready", Palette::kGood);
}

void RoomDetailsUI::ShowTeamPlayerList() {
    const LevelController& level = *LevelController::instance();
    PlayerListContainer->SetActive(false);
    teamLists->SetActive(true);
    // Rows follow the order of the level's character lists at this moment. Later changes to those
    // lists reach the rows only through the calls that highlight or eliminate by position.
    teamRedIndicators = ShowTeam(*TeamRedContainer, level.charactersTeamRed.Copy());
    teamBlueIndicators = ShowTeam(*TeamBlueContainer, level.charactersTeamBlue.Copy());
}

RoomDetailsUI::Rows RoomDetailsUI::ShowTeam(Object& container, const std::vector<PlayableCharacter*>& characters) {
    Rows rows = MakeRows(container, static_cast<int>(characters.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->ShowStatus("Alive", Palette::kGood);
        // A missing character leaves its row in place without a name, so the rows after it keep
        // their positions.
        if (!characters[i]) continue;
        rows[i]->nameText->text = characters[i]->NickName;
        const NetworkPlayer* owner = GameController::instance()->FindPlayer(characters[i]->playerID);
        if (owner) rows[i]->ShowBanner(owner->networkPlayerData.bannerID);
    }
    return rows;
}

RoomDetailsUI::Rows* RoomDetailsUI::RowsWith(Teams team, int num) {
    Rows& rows = team == Teams::TeamRed ? teamRedIndicators : teamBlueIndicators;
    // Null stands for no team or a position outside the list. Without the test for `def`, such a
    // call would reach the blue rows.
    return team != Teams::def && num >= 0 && num < std::ssize(rows) ? &rows : nullptr;
}

void RoomDetailsUI::HighlightCurrentPlayer(Teams team, int num) {
    for (const Rows* rows : {&teamRedIndicators, &teamBlueIndicators}) {
        // Resetting every row is right only because eliminated ones have left these vectors;
        // otherwise they would read "Alive" again on the next turn.
        for (const PlayerRow* row : *rows) row->ShowStatus("Alive", Palette::kGood);
    }
    if (const Rows* rows = RowsWith(team, num)) (*rows)[num]->ShowStatus("Turn Active", Palette::kGold);
}

void RoomDetailsUI::ShowDeadPlayerIndicator(Teams team, int num) {
    Rows* rows = RowsWith(team, num);
    if (!rows) return;
    (*rows)[num]->ShowStatus("Eliminated", Palette::kTeamRed);
    // The row stays on screen, but the vector closes up: if position 1 of four falls, the former 2
    // and 3 become 1 and 2. The text has to be set before this, while the position still points at
    // the right row.
    rows->erase(rows->begin() + num);
}

void RoomDetailsUI::LeaveGame() const {
    const GameController& game = *GameController::instance();
    // During play the question opens, and GameUI's ConfirmQuit does the actual leaving. Before or
    // after play, or when the controller is not spawned, the player goes straight to the menu.
    game.IsPlaying() && game.IsSpawned() ? GameUI::instance()->ToggleQuitConfirmPanel(true) : ReturnToMenu();
}

void RoomDetailsUI::ReturnToMenu() {
    // With a network handler, the way back is left to its shutdown. The lobby scene is loaded
    // directly only when there is none.
    if (auto* handler = NetworkRunnerHandler::instance()) return handler->ShutdownAll();
    App::Current().scenes.Load(GameModeDataSO::Get().lobbyScene.SceneName());
}

}  // namespace Quorvane::Vantrel
