/*
 * Offers menu actions to the rest of the UI in two ways: navigation and buttons are signals, while
 * mouse movement and scrolling are stored as the latest values to be read. Input arrives from the
 * given `ActionInput` through `Dispatch`.
 */
#pragma once

#include "engine/input/action_input.h"
#include "engine/scene/singleton.h"

namespace Quorvane::Utilities::Inputs {

// Raises the "UI" actions as events.
class UIInputs final : public Singleton<UIInputs> {
public:
    static constexpr int kExecutionOrder = -100;

    // Keeps a reference, so the `ActionInput` must outlive this component.
    explicit UIInputs(ActionInput& uiModule) : uiModule(uiModule) {}

    void Move(ActionValue value) const { navigate.Emit(value.vector); }
    void OnLeftTab() const { leftTabAction.Emit(); }
    void OnRightTab() const { rightTabAction.Emit(); }
    void OnBack() const { backAction.Emit(); }
    void OnAccept() const { acceptAction.Emit(); }
    void OnMouseInput(ActionValue value) { mouseDelta = value.vector; }
    void OnMouseScroll(ActionValue value) { mouseScroll = value.vector; }

    Signal<Vec2> navigate;
    Signal<> leftTabAction, rightTabAction, backAction, acceptAction;
    Vec2 mouseDelta{0}, mouseScroll{0};

private:
    void OnWake() override { BecomeInstance(); }
    // Connected only while enabled, so a disabled component raises nothing.
    void OnEnable() override { uiModule.onAction.Connect(this, &UIInputs::Dispatch); }
    void OnDisable() override { uiModule.onAction.Disconnect(this); }
    void Dispatch(std::string_view action, ActionValue value);

    ActionInput& uiModule;
};

}  // namespace Quorvane::Utilities::Inputs
