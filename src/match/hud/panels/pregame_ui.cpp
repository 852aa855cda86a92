/*
 * Runs the screen shown before the match: the race panel, and at the bottom either the ready
 * button or a line saying what is awaited. ShowReadyButtonState starts or cancels the delayed
 * appearance of the button, and Ready makes its absence permanent. Each frame the waiting text is
 * worked out again from the controller's state, until the match has begun or is over and the
 * screen switches itself off.
 */
#include "match/hud/panels/pregame_ui.h"

#include "kit/style/style.h"
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"
#include "match/hud/panels/race_selection_manager.h"
#include "match/hud/panels/room_details_ui.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

constexpr float kSecondsToShowButton = 4;

void PregameUI::Build(Object& root) {
    Object& screen = AddScreen(root, "Pregame", SortOrder::kHud);
    auto& pregame = screen.Add<PregameUI>();
    pregame.CharacterSelectionPanel = &RaceSelectionManager::Build(screen);

    Object& line = AddPanel(screen, "Waiting", At(Anchor::kBottom, {0, Space::kL}, {kFit, kTouchSize}));
    line.Add<LineLayout>(LineLayout::kRow, Space::kM, Insets::Sides(Space::kL, 0));
    AddSpinner(line, "Spinner", Sized(52, 52));
    pregame.waitText = &AddText(line, "Text", "", kHeadingText.OfSize(38), Sized(kFit, kFill));
    pregame.waitLine = &line;

    Object& holder = AddBox(screen, "ReadyHolder", At(Anchor::kBottom, {0, Space::kL}, {440, kMatchTouchSize}));
    holder.Add<Pulse>();
    pregame.readyButton = &AddButton(holder, "Ready", "READY", ButtonKind::Primary, Fill(), "check");
    pregame.readyButton->caption->size = 56;
    pregame.readyButton->GetObject().Add<Entrance>(0.6f);
    pregame.ShowButton(false);
}

void PregameUI::BindReadyButton(const Tracked& player, std::function<void()> action) const {
    // Without this, the actions of earlier bindings would run along with the new one.
    readyButton->button->onClick.Clear();
    readyButton->button->onClick.Connect(&player, std::move(action));
}

void PregameUI::ShowReadyButtonState(bool ready) {
    // Once the player is ready, a later false is treated like true, so the button cannot come
    // back.
    if (ready || isReady) {
        isReadyButtonEnabled = false;
        // Drops a show that is still pending, which would otherwise bring the button up after it
        // was hidden.
        StopAllRoutines();
        ShowButton(false);
    } else if (!std::exchange(isReadyButtonEnabled, true)) {
        After(kSecondsToShowButton, [this] { ShowButton(true); });
    }
}

void PregameUI::ShowButton(bool shown) const {
    readyButton->GetObject().SetActive(shown);
    waitLine->SetActive(!shown);
}

void PregameUI::Ready() {
    // Has to be set before any further ShowReadyButtonState call, which reads it. The player's
    // ready flag on the network is not written here.
    isReady = true;
    PlaySound("match/ready");
    CharacterSelectionPanel->SetActive(false);
    RoomDetailsUI::instance()->RefreshPlayerList();
    ShowReadyButtonState(true);
}

void PregameUI::OnFrame() {
    if (LevelController::instance()->HasBegun() || GameController::instance()->IsOver()) {
        // Nothing in this class switches the screen on again.
        return GetObject().SetActive(false);
    }
    waitText->text = Awaited();
}

std::string PregameUI::Awaited() const {
    const GameController& game = *GameController::instance();
    const int present = game.players.Count();
    if (game.state == GameState::game) return "The match is about to begin";
    // One who is ready, alone in the room, waits for an opponent like anybody else.
    if (isReady && game.HasBothSides()) return fmt::format("{} of {} ready", game.readyCount.Get(), present);
    // The flag is already set during the four seconds before the button shows, and that is when
    // this text can be read, since the line is hidden once the button is up.
    if (isReadyButtonEnabled) return "Everybody is here";
    // A mode without a known player count gets the text without numbers.
    const auto needed = game.gameModeDataSO.PlayerCount(game.gameName);
    return needed ? fmt::format("Waiting for players  {} / {}", present, *needed) : "Waiting for players";
}

}  // namespace Quorvane::Vantrel
