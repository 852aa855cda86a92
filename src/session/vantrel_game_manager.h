#pragma once

#include "catalog/modes/game_mode_data.h"
#include "engine/scene/singleton.h"
#include "session/network_runner_events.h"

namespace Quorvane::Vantrel {

// Remembers the selected game mode for the whole run, and writes it into the session parameters.
class VantrelGameManager : public Singleton<VantrelGameManager> {
public:
    // The runner handler has the same order, and must be added first.
    static constexpr int kExecutionOrder = -100;

    void SelectGame(GameName gameName);
    // A text that names no mode selects the first.
    void SelectGame(std::string_view text);
    void OnGameSelected() const;

    // Has the runner's unexpected shutdowns reported.
    void InitNetworkRunner(NetworkRunner& networkRunner);
    void RemoveNetworkRunner();

    GameName gameSelected{};
    std::vector<std::string> gamesList;  // the modes' names, by value
    std::vector<SceneField> gameModeSceneFields;

    void OnWake() override;

private:
    Handle<NetworkRunnerEvents> networkRunnerEvents;
};

}  // namespace Quorvane::Vantrel
