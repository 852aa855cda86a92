#pragma once

#include "engine/scene/singleton.h"

namespace Quorvane::Utilities::UI {

// The keys of one frame, as widgets read them.
struct UIInputsData {
    Vec2 move{0};           // arrows pressed in this frame
    Vec2 continousmove{0};  // arrows held
    bool leftTab = false, rightTab = false, back = false, accept = false;
    float scroll = 0;
    Vec2 mouseDelta{0};
    bool usingMouse = false;
};

// The record of widgets that take no keys.
inline constexpr UIInputsData kNoKeys;

// Keeps the shared key record.
class UIInputs final : public Singleton<UIInputs> {
public:
    static constexpr int kExecutionOrder = -100;

    // Shows a toast for each of the tab, back and accept keys that is down.
    void NotificationTest() const;

    UIInputsData inputsData;

private:
    void OnWake() override { BecomeLastingInstance(); }
    void OnFrame() override;
};

}  // namespace Quorvane::Utilities::UI
