/*
 * Turns the player's actions into a shared record of wishes and builds the object that carries the
 * input layer. `Dispatch` passes each named action to its handler, which writes to `inputs`, while
 * `OnFrame` eases the zoom towards its target. `AddInputLayer` gives the player and the menus an
 * `ActionInput` each.
 */
#include "kit/input/player_inputs.h"

#include "engine/content/content.h"
#include "engine/platform/screen.h"
#include "kit/input/ui_inputs.h"

namespace Quorvane::Utilities::Inputs {
namespace {

constexpr float kJumpPulseSeconds = 0.1f;
// The negative sign turns the keyboard scheme's zoom round: a value of 24 becomes -2, which then
// moves the target by 0.1 each frame.
constexpr float kKeyboardZoomDivisor = -12;
constexpr float kZoomPerUnit = -0.05f;
constexpr float kNearestZoom = 3, kFarthestZoom = 8;
constexpr float kZoomEasePerFrame = 0.2f;
constexpr float kStartingZoom = 5.5f;

}  // namespace

void PlayerInputs::OnLook(ActionValue value) {
    // Under the keyboard scheme, movement counts only while `cursorInputForLook` allows it.
    inputs->look = UsesKeyboard() && !cursorInputForLook ? Vec2(0) : value.vector;
}

void PlayerInputs::OnLookValid(ActionValue value) {
    inputs->lookEnabled = value.IsPressed();
    if (useLookValidKeyboardScheme) cursorInputForLook = value.IsPressed();
}

void PlayerInputs::OnJump(ActionValue value) {
    inputs->jump = value.IsPressed();
    if (disableJumpImmediately && inputs->jump) After(kJumpPulseSeconds, [this] { inputs->jump = false; });
}

void PlayerInputs::OnZoom(ActionValue value) {
    zoomVal = UsesKeyboard() ? value.Scalar() / kKeyboardZoomDivisor : value.Scalar();
}

void PlayerInputs::SetCursorState(bool newState) {
    Service<Screen>().cursorLocked = newState;
}

void PlayerInputs::OnWake() {
    BecomeInstance();
    GetObject().Get<ActionInput>()->onAction.Connect(this, &PlayerInputs::Dispatch);
    // Applies the wanted lock again whenever the focus changes.
    App::Current().onFocus.Connect(this, [this](bool) { SetCursorState(cursorLocked); });
}

void PlayerInputs::OnEnable() {
    inputController = GetObject().Get<InputController>();
    // Without the look key's scheme nothing would ever set this flag, so looking is allowed from
    // the start.
    if (!useLookValidKeyboardScheme) cursorInputForLook = true;
    inputs->zoom = true;
}

void PlayerInputs::OnFrame() {
    if (!zoomEnable || !inputs->zoom) return;
    targetZoom = std::clamp(targetZoom + zoomVal * kZoomPerUnit, kNearestZoom, kFarthestZoom);
    // Covers a fifth of the remaining gap each frame: from 5.5 towards 6.5 it goes to 5.7, then
    // 5.86.
    inputs->zoomAmount += (targetZoom - inputs->zoomAmount) * kZoomEasePerFrame;
}

void PlayerInputs::Dispatch(std::string_view action, ActionValue value) {
    constexpr std::pair<std::string_view, void (PlayerInputs::*)(ActionValue)> kHandlers[] = {
        {"Move", &PlayerInputs::OnMove}, {"Look", &PlayerInputs::OnLook},     {"LookValid", &PlayerInputs::OnLookValid},
        {"Jump", &PlayerInputs::OnJump}, {"Sprint", &PlayerInputs::OnSprint}, {"Zoom", &PlayerInputs::OnZoom},
    };
    for (const auto& [name, handler] : kHandlers) {
        // The connection made in `OnWake` outlasts disabling, so the running state is checked
        // here. Unlisted actions are ignored.
        if (name == action && IsRunning()) (this->*handler)(value);
    }
}

void AddInputLayer(Object& parent) {
    const BuildScope scope;
    const auto& actions = LoadAsset<ActionSet>("data/input_actions.json");
    Object& object = parent.AddChild("Input");
    // Goes first, because the components below look it up on this object.
    object.Add<ActionInput>(actions);
    object.Add<InputController>().buttonIcons = &object.Add<ButtonIcons>();

    PlayerInputs& player = object.Add<PlayerInputs>();
    player.disableJumpImmediately = player.zoomEnable = true;
    // Equal values keep the zoom from easing in from 0 at the start.
    player.targetZoom = player.inputs->zoomAmount = kStartingZoom;
    // The mouse is a finger here, so it must be free.
    player.cursorLocked = false;

    // A child of its own lets the "UI" map be active beside the player's, and keeps
    // `Get<ActionInput>` on the parent clear.
    Object& menus = object.AddChild("UIModule");
    ActionInput& uiModule = menus.Add<ActionInput>(actions);
    uiModule.SwitchMap("UI");
    object.Add<UIInputs>(uiModule);
}

}  // namespace Quorvane::Utilities::Inputs
