#include "match/hud/panels/quitting_ui.h"

#include "kit/style/style.h"
#include "match/hud/panels/room_details_ui.h"
#include "session/session_hooks.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

void QuittingUI::Build(Object& root) {
    Object& screen = AddScreen(root, "Quitting", SortOrder::kPopup);
    auto& overlay = screen.Add<QuittingUI>();
    const auto [dialog, body] = AddDialog(screen, "Overlay", 760);
    AddText(body, "Message", "Leaving the room", kTitleText);
    AddButton(body, "QuitNow", "LEAVE NOW", ButtonKind::Danger, Sized(kFill, kMatchTouchSize))
        .button->onClick.Connect(&overlay, &QuittingUI::ManualQuit);
    overlay.quitGo = &dialog;
    dialog.SetActive(false);
}

void QuittingUI::OnWake() {
    BecomeInstance();
    Service<SessionHooks>().shutdownReason.Connect(this, &QuittingUI::ShutdownReason);
}

void QuittingUI::ManualQuit() const {
    const RoomDetailsUI* room = RoomDetailsUI::instance();
    room ? room->LeaveGame() : RoomDetailsUI::ReturnToMenu();
    quitGo->SetActive(false);
}

Routine QuittingUI::QuitCo() const {
    quitGo->SetActive(true);
    co_await Seconds(2);
    ManualQuit();
}

}  // namespace Quorvane::Vantrel
