#pragma once

#include "engine/scene/singleton.h"

namespace Quorvane::Vantrel {

// An overlay that leads out of the room. A leaver or a lost connection does not raise it: the match is not interrupted.
class QuittingUI final : public Singleton<QuittingUI> {
public:
    static void Build(Object& root);

    void Quit(std::string_view /*msg*/) const {}
    void ShutdownReason(std::string_view /*msg*/) const {}
    void ManualQuit() const;

    // Shows the overlay, and quits two seconds later.
    Routine QuitCo() const;
    Routine ShutdownCo() const { return QuitCo(); }

    Object* quitGo = nullptr;

private:
    void OnWake() override;
    void OnDisable() override { StopAllRoutines(); }
};

}  // namespace Quorvane::Vantrel
