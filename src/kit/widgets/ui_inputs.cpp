#include "kit/widgets/ui_inputs.h"

#include "engine/input/input.h"
#include "kit/messages/notifications.h"

namespace Quorvane::Utilities::UI {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerWheelStep = 0.1f;

bool IsZero(Vec2 vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

Vec2 ArrowsPressed(const Input& input) {
    return {input.WasPressed(Key::Left) ? -1 : input.WasPressed(Key::Right),
            input.WasPressed(Key::Up) ? 1 : -input.WasPressed(Key::Down)};
}

// A horizontal hold wins over a vertical one.
Vec2 ArrowsHeld(const Input& input, Vec2 pressed) {
    if (input.IsHeld(Key::Left)) return {-1, pressed.y};
    if (input.IsHeld(Key::Right)) return {1, pressed.y};
    if (input.IsHeld(Key::Up)) return {pressed.x, 1};
    if (input.IsHeld(Key::Down)) return {pressed.x, -1};
    return {0, 0};
}

}  // namespace

void UIInputs::NotificationTest() const {
    NotificationManager* toasts = NotificationManager::instance();
    if (!toasts) return;
    if (inputsData.leftTab || inputsData.rightTab)
        toasts->ShowNotification(inputsData.leftTab ? "Q PRESSED" : "E PRESSED");
    if (inputsData.back || inputsData.accept) toasts->ShowNotification(inputsData.back ? "BACK" : "ACCEPT");
}

void UIInputs::OnFrame() {
    const Input& input = Service<Input>();
    UIInputsData& keys = inputsData;
    keys.move = ArrowsPressed(input);
    keys.continousmove = ArrowsHeld(input, keys.move);
    keys.leftTab = input.WasPressed(Key::Q);
    keys.rightTab = input.WasPressed(Key::E) && !keys.leftTab;
    keys.back = input.WasPressed(Key::Escape);
    keys.accept = input.WasPressed(Key::Return) && !keys.back;
    keys.mouseDelta = input.MouseDelta() * kAxisPerPixel;
    keys.scroll = input.Wheel().y * kAxisPerWheelStep;
    keys.usingMouse = (keys.usingMouse || !IsZero(keys.mouseDelta)) && IsZero(keys.move);
}

}  // namespace Quorvane::Utilities::UI
