#pragma once

#include "catalog/modes/game_name.h"
#include "catalog/modes/scene_field.h"
#include "catalog/races/race.h"

namespace Quorvane::Vantrel {

struct GameModeDataSO {
    static const GameModeDataSO& Get() { return LoadAsset<GameModeDataSO>("data/game_modes.json"); }
    static GameModeDataSO Load(Content& content, const std::string& path);

    // Nothing for a mode that belongs to no group.
    std::optional<int> PlayerCount(GameName mode) const;
    // How many a room of the mode holds: the white box, which has no rules of its own, as many as a test map.
    int RoomSize(GameName mode) const { return PlayerCount(mode).value_or(playerCountTest); }
    std::optional<int> PlayableCharacterCount(GameName mode) const;  // of each player
    const SceneField& SceneOf(GameName mode) const { return gameScenes.at(static_cast<std::size_t>(mode)); }

    int playerCount1v1 = 2;
    int playerCount4v4 = 8;
    int playerCountTest = 2;
    int playableCharacterCount1v1 = 4;
    int playableCharacterCount4v4 = 1;
    int playableCharacterCountTest = 1;
    std::vector<const RaceSCRO*> races;  // those on offer

    // The scenes are registered under these names and indices.
    SceneField lobbyScene;
    std::vector<SceneField> gameScenes;  // by `GameName`
    GameName startingMode{};
};

}  // namespace Quorvane::Vantrel
