/*
 * Drives the overlay seen during play: a bar with the turn timer between two rows of team
 * indicators, the name of whoever has the turn, and the question before quitting. Two vectors hold
 * the indicators of the fighters still in play, and the highlight and grey-out calls find their
 * tile by position in them, so a removal shifts the later positions. Confirming the quit marks the
 * controller, covers the screen and returns to the menu a second later. When the controller
 * reports the end of the match, the bar and the question are hidden.
 */
#include "match/hud/panels/game_ui.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "kit/style/style.h"
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"
#include "match/hud/panels/room_details_ui.h"

namespace Quorvane::Vantrel::Dredgeling {
namespace {

using namespace Utilities::UI;

constexpr Vec2 kTimerSize{184, 96};
constexpr float kTeamWidth = 400;
// Counted in tenths, so the alert colour and the ticking begin at 5.0 seconds.
constexpr int kUrgentTenths = 50;
constexpr float kSecondsToQuit = 1;

Color ColourOf(Teams team) {
    return team == Teams::TeamRed ? Palette::kTeamRed : Palette::kTeamBlue;
}

}  // namespace

void GameUI::Build(Object& root) {
    Object& screen = AddScreen(root, "Match", SortOrder::kHud + 1);
    auto& overlay = screen.Add<GameUI>();
    overlay.AddTurnBar(screen);
    overlay.playerTurnText =
        &AddText(screen, "PlayerTurn", "", kHeadingText.Outlined(), At(Anchor::kTop, {0, -150}, {900, 56}));
    // The question has a screen of its own with a higher sort order, so it is drawn over the turn
    // bar.
    overlay.AddQuitQuestion(AddScreen(root, "Quit", SortOrder::kBanner + 1));
}

void GameUI::AddTurnBar(Object& screen) {
    turnBar = &AddRow(screen, "TurnBar", At(Anchor::kTop, {0, -Space::kM}, {kFit, kTimerSize.y}), Space::kS);
    turnBar->Add<Entrance>(1.f, Vec2(0, 120));
    turnBar->SetActive(false);
    // Both team rows have the same fixed width, which keeps the timer in the middle however many
    // tiles each holds. Red is aligned right and blue left, so both teams line up against the
    // timer.
    redRow = &AddRow(*turnBar, "Red", Sized(kTeamWidth, kFill), 12, Anchor::kRight);
    Object& timer = AddBox(*turnBar, "Timer", Sized(kTimerSize.x, kTimerSize.y));
    blueRow = &AddRow(*turnBar, "Blue", Sized(kTeamWidth, kFill), 12, Anchor::kLeft);

    timerFace = &timer.Add<Image>(Palette::kPanel, kPanelRadius);
    timerFace->borderColor = Palette::kEdge;
    timerFace->borderWidth = 4;
    timerText = &AddText(timer, "Seconds", "", kTitleText, Fill());
}

void GameUI::AddQuitQuestion(Object& screen) {
    const auto [dialog, body] = AddDialog(screen, "QuitConfirm", 900);
    AddText(body, "Title", "Leave the match?", kTitleText);
    AddText(body, "Warning", "Your fighters will fall, and you cannot come back.",
            kBodyText.Wrapped().In(Palette::kMuted));
    Object& answers = AddRow(body, "Answers", Sized(kFill, kMatchTouchSize));
    AddButton(answers, "Stay", "STAY", ButtonKind::Primary, Fill()).button->onClick.Connect([this] {
        ToggleQuitConfirmPanel(false);
    });
    AddButton(answers, "Confirm", "LEAVE", ButtonKind::Danger, Fill())
        .button->onClick.Connect(this, &GameUI::ConfirmQuit);
    quitConfirmPanel = &dialog;
    ToggleQuitConfirmPanel(false);

    blackImage = &AddScrim(screen, "Cover");
    blackImage->GetInChildren<Image>()->color = Palette::kInk;
    AddSpinner(*blackImage, "Spinner");
    blackImage->SetActive(false);
}

void GameUI::OnStart() {
    // A quit question left open would otherwise still offer to leave a match that has already
    // ended.
    GameController::instance()->onGameOver.Connect(this, [this] {
        turnBar->SetActive(false);
        ToggleQuitConfirmPanel(false);
    });
}

float GameUI::CoveredFromTop() const {
    if (!turnBar->IsActive()) return 0;
    // The bar's height with its margins is in canvas units. It is turned into pixels first and
    // then divided by the screen height: 150 pixels on a screen 1000 high give 0.15.
    const float pixels = (Space::kM + kTimerSize.y + Space::kS) * turnBar->GetInParent<Canvas>()->PixelsPerUnit();
    return pixels / static_cast<float>(Service<Screen>().size.y);
}

void GameUI::ShowSecondsLeft(float seconds, bool isCounting) {
    // Negative time counts as zero, and the rest is rounded to the nearest tenth: 4.96 becomes 50
    // and shows as 5.0.
    const int tenths = static_cast<int>(std::lround(std::max(seconds, 0.f) * 10));
    // Text is rebuilt only when the shown tenth changes. The initial -1 matches no real value, so
    // the first call with a visible bar always writes.
    if (!turnBar->IsActive() || tenths == shownTenths) return;
    // Adding 9 before dividing rounds up to whole seconds. Going from 41 to 40 tenths compares 4
    // with 5 and is a new second; from 40 to 39 both give 4 and it is not. A timer that jumps back
    // up gives no tick, and neither does the first call, where -1 yields 0. The exchange also
    // stores the new value, so it has to run even when nothing is counting.
    const bool isNewSecond = (tenths + 9) / 10 < (std::exchange(shownTenths, tenths) + 9) / 10;
    const bool isUrgent = tenths <= kUrgentTenths;
    timerText->text = fmt::format("{}.{}", tenths / 10, tenths % 10);
    timerText->color = isUrgent ? Palette::kAlert : kWhite;
    if (!isCounting || !isUrgent || !isNewSecond) return;
    PlaySound("match/timer_tick");
    Bump(timerFace->GetObject(), 0.12f);
}

void GameUI::InitialiseTeamIndicator(const std::vector<PlayableCharacter*>& red,
                                     const std::vector<PlayableCharacter*>& blue) {
    // Tiles are added in the order of the lists, and that order is what later positions refer to.
    for (auto* one : red) teamRedImages.push_back(&TeamIndicator::Build(*redRow, one, Palette::kTeamRed));
    for (auto* one : blue) teamBlueImages.push_back(&TeamIndicator::Build(*blueRow, one, Palette::kTeamBlue));
    turnBar->SetActive(true);
}

// Gives the team's vector only if the position exists in it, so callers may index without a
// further check. The test for `def` is needed because the first line would otherwise treat it as
// blue.
GameUI::Indicators* GameUI::IndicatorsWith(Teams team, int position) {
    Indicators& indicators = team == Teams::TeamRed ? teamRedImages : teamBlueImages;
    return team != Teams::def && position >= 0 && position < std::ssize(indicators) ? &indicators : nullptr;
}

void GameUI::HighlightCurrentPlayer(Teams team, int currentCount) {
    // Both teams are cleared before the lookup, so with an unknown team or position no tile stays
    // highlighted, while the timer border keeps its last colour.
    for (const Indicators* indicators : {&teamRedImages, &teamBlueImages}) {
        for (const TeamIndicator* indicator : *indicators) indicator->Highlight(false);
    }
    const Indicators* indicators = IndicatorsWith(team, currentCount);
    if (!indicators) return;
    (*indicators)[currentCount]->Highlight(true);
    timerFace->borderColor = ColourOf(team);
}

void GameUI::GreyOutTeamIndicator(Teams team, int currentCount) {
    Indicators* indicators = IndicatorsWith(team, currentCount);
    if (!indicators) return;
    (*indicators)[currentCount]->GreyOut();
    // Only the pointer is dropped, which keeps later highlight passes off the greyed tile.
    // Positions close up: after position 1 of three falls, the former 2 is found at 1.
    indicators->erase(indicators->begin() + currentCount);
}

void GameUI::SetPlayerTurn(std::string_view nickname) const {
    playerTurnText->text = fmt::format("Player Turn {}", nickname);
}

void GameUI::ConfirmQuit() {
    GameController& game = *GameController::instance();
    // The flag is set and tested in one step, so a second press does not send the RPC or schedule
    // the return again.
    if (std::exchange(game.hasQuit, true)) return;
    if (game.localPlayer) game.RPC_KillLocalPlayerCharactersOnDisconnect(*game.localPlayer);
    blackImage->SetActive(true);
    if (LevelController::instance()->IsRunning()) game.TransferLevelControl();
    // The wait puts a second between the calls above and ReturnToMenu, so the session is not shut
    // down in the same moment as the RPC is sent.
    After(kSecondsToQuit, RoomDetailsUI::ReturnToMenu);
}

}  // namespace Quorvane::Vantrel::Dredgeling
