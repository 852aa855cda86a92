#pragma once

#include "engine/scene/singleton.h"
#include "engine/ui/text.h"

namespace Quorvane::Vantrel {

// Says why the session ended, over the frozen match, and leads back to the menu. A player who leaves is no reason:
// the others play on.
class QuittingUI final : public Singleton<QuittingUI> {
public:
    static void Build(Object& root);

    void Quit(std::string_view /*msg*/) const {}
    // The first line is the title, the rest the reason. Only the first report counts: the session ends once.
    void ShutdownReason(std::string_view msg);
    void ManualQuit() const;

    // Shows the overlay, and quits `seconds` later.
    Routine QuitCo(int seconds = 2);
    Routine ShutdownCo() { return QuitCo(kShutdownSeconds); }

    static constexpr int kShutdownSeconds = 6;

    Object* quitGo = nullptr;
    Text* msgText = nullptr;

private:
    void OnWake() override;
    void OnDisable() override { StopAllRoutines(); }

    Text* reasonText = nullptr;
    Text* countdownText = nullptr;
};

}  // namespace Quorvane::Vantrel
