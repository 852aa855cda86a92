#pragma once

#include "catalog/modes/scene_field.h"
#include "net/runner_signals.h"

namespace Quorvane::Vantrel {

// The parameters of the next session start.
struct NetworkSessionData {
    void SetGameScene(SceneField scene) { gameSceneField = std::move(scene); }
    void AddSessionProperty(const std::string& key, SessionProperty value) {
        sessionProperties[key] = std::move(value);
    }

    SessionMode gameMode = SessionMode::Shared;
    std::string region;  // empty: the best
    std::string sessionName;
    SessionProperties sessionProperties;
    std::string lobbyName = "lobby";
    int playerCount = 32;
    bool isOpen = true;
    bool isVisible = true;
    MatchmakingMode matchmakingMode = MatchmakingMode::FillRoom;
    bool enableClientSessionCreation = true;
    std::optional<SceneField> gameSceneField;

    // Each start makes these anew.
    std::optional<int> sceneInfo;  // a build index
    std::string connectionToken;
};

}  // namespace Quorvane::Vantrel
