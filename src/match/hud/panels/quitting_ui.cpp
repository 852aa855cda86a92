/*
 * Covers the match when the session reports its shutdown, and takes the player to the menu after a
 * countdown. OnWake subscribes to the report, ShutdownReason fills in the texts and starts the
 * countdown, and both the button and the end of the countdown call ManualQuit. The overlay's
 * active state also tells whether a report is already being shown.
 */
#include "match/hud/panels/quitting_ui.h"

#include "engine/audio/mixer.h"
#include "kit/style/style.h"
#include "match/hud/panels/game_ui.h"
#include "match/hud/panels/room_details_ui.h"
#include "session/session_hooks.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

// Over everything of the match, the quit question included.
void QuittingUI::Build(Object& root) {
    Object& screen = AddScreen(root, "Quitting", SortOrder::kBanner + 2);
    auto& overlay = screen.Add<QuittingUI>();
    const auto [dialog, body] = AddDialog(screen, "Overlay", 1240);
    AddPicture(body, "Icon", IconPath("warning"), Sized(kTouchSize, kTouchSize), Palette::kAlert);
    overlay.msgText = &AddText(body, "Message", "Leaving the room", kTitleText.Wrapped());
    overlay.reasonText = &AddText(body, "Reason", "", kBodyText.In(Palette::kMuted));
    AddButton(body, "QuitNow", "BACK TO MENU", ButtonKind::Primary, Sized(kFill, kMatchTouchSize), "home")
        .button->onClick.Connect(&overlay, &QuittingUI::ManualQuit);
    overlay.countdownText = &AddText(body, "Countdown", "", kCaptionText);
    overlay.quitGo = &dialog;
    dialog.SetActive(false);
}

void QuittingUI::OnWake() {
    BecomeInstance();
    Service<SessionHooks>().shutdownReason.Connect(this, &QuittingUI::ShutdownReason);
}

void QuittingUI::ShutdownReason(std::string_view msg) {
    if (quitGo->IsActive()) return;
    // For "Lost\nHost left" the break is at 4, so the title is "Lost" and the reason starts at 5.
    // Without a break the whole message is the title. The limit in the reason's substr is needed
    // then, because a start beyond the end would throw.
    const std::size_t lineBreak = std::min(msg.find('\n'), msg.size());
    msgText->text = msg.substr(0, lineBreak);
    reasonText->text = msg.substr(std::min(lineBreak + 1, msg.size()));
    if (GameUI* game = GameUI::instance()) game->ToggleQuitConfirmPanel(false);
    PlaySound("ui/error");
    StartRoutine(ShutdownCo());
}

void QuittingUI::ManualQuit() const {
    const RoomDetailsUI* room = RoomDetailsUI::instance();
    // ReturnToMenu is static, so there is a way out even when no room panel exists.
    room ? room->LeaveGame() : RoomDetailsUI::ReturnToMenu();
    quitGo->SetActive(false);
}

Routine QuittingUI::QuitCo(int seconds) {
    quitGo->SetActive(true);
    // With 6 the text runs from 6 to 1 and the quit follows the sixth wait. Zero or less quits
    // without waiting.
    for (int left = seconds; left > 0; --left) {
        countdownText->text = fmt::format("Back to the menu in {} s", left);
        co_await Seconds(1);
    }
    ManualQuit();
}

}  // namespace Quorvane::Vantrel
