#pragma once

#include "kit/input/input_controller.h"

namespace Quorvane::Utilities::Inputs {

// What the player asks for in this frame. The character's input glue, its mover and the camera rig share one.
struct PlayerInputData {
    Vec2 move{0};  // X right, Y forward
    bool analogMovement = false;
    bool jump = false;
    bool run = false;
    bool sprint = false;
    float cameraY = 0;
    bool lookEnabled = false;
    Vec2 look{0};
    bool zoom = false;
    float zoomAmount = 0;
    bool shoot = false;
};

// Writes the "Player" actions into the record. It shares an object with the `InputController`.
class PlayerInputs final : public Singleton<PlayerInputs> {
public:
    static constexpr int kExecutionOrder = -100;

    void OnMove(ActionValue value) { inputs->move = value.vector; }
    void OnLook(ActionValue value);
    void OnLookValid(ActionValue value);
    void OnJump(ActionValue value);
    void OnSprint(ActionValue value) { inputs->run = value.IsPressed(); }
    void OnZoom(ActionValue value);
    static void SetCursorState(bool newState);

    const std::shared_ptr<PlayerInputData> inputs = std::make_shared<PlayerInputData>();
    bool disableJumpImmediately = false;  // a press then lasts 0.1 s at most
    bool cursorLocked = true;
    bool cursorInputForLook = false;
    bool useLookValidKeyboardScheme = false;
    bool zoomEnable = false;
    float zoomVal = 0;
    float targetZoom = 0;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnFrame() override;

    void Dispatch(std::string_view action, ActionValue value);
    bool UsesKeyboard() const { return inputController->controlScheme == ControlScheme::Keyboard; }

    InputController* inputController = nullptr;
};

// The three components of the input layer on one new object, set up for touch.
void AddInputLayer(Object& parent);

}  // namespace Quorvane::Utilities::Inputs
