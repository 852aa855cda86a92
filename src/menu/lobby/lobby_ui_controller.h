#pragma once

#include "engine/scene/singleton.h"

namespace Quorvane::Vantrel {

// Switches between the menu and the two game panels, and owns the lobby's loading overlay.
class LobbyUIController final : public Singleton<LobbyUIController> {
public:
    void ShowPanel(Object* panel) const;
    void ShowMenu() const { ShowPanel(menuPanel); }
    void DisableAll() const;
    void ShowLoadingUI(bool show) const { loadingUI->SetActive(show); }

    Object* menuPanel = nullptr;
    Object* publicPanel = nullptr;
    Object* privatePanel = nullptr;
    Object* loadingUI = nullptr;

private:
    void OnWake() override;
    void OnEnable() override { ShowLoadingUI(false); }
};

// An overlay that hides itself after a while.
class LoadingScreen final : public Component {
public:
    void EnableLoadingScreenForTime();
};

}  // namespace Quorvane::Vantrel
