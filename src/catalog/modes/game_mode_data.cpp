/*
 * Loads the settings of the game modes and answers how many players and characters a mode has.
 * Counts are stored for each group of modes, so a question about a mode is first turned into one
 * about its group. Races are kept as pointers into the race catalog, which must therefore stay
 * loaded.
 */
#include "catalog/modes/game_mode_data.h"

#include "engine/content/data_field.h"

namespace Quorvane::Vantrel {
namespace {

// Frozen_4v4, for example, falls in FourVsFour and picks the second number.
std::optional<int> ByGroup(GameName mode, int oneVsOne, int fourVsFour, int test) {
    switch (GroupOf(mode)) {
        case ModeGroup::OneVsOne: return oneVsOne;
        case ModeGroup::FourVsFour: return fourVsFour;
        case ModeGroup::Test: return test;
        case ModeGroup::None: break;
    }
    return std::nullopt;
}

// Both counts come in with their defaults and keep them where the file is silent. The check
// follows the reading, so it covers either source.
void ReadGroup(const DataField& group, int& players, int& characters) {
    players = group.Or("players", players);
    characters = group.Or("charactersEach", characters);
    if (players < 1 || characters < 1) group.Fail("expected counts of at least 1");
}

}  // namespace

GameModeDataSO GameModeDataSO::Load(Content& content, const std::string& path) {
    const DataField file = DataField::Load(content, path);
    GameModeDataSO data{.startingMode = file["startingMode"].As<GameName>()};
    ReadGroup(file["1v1"], data.playerCount1v1, data.playableCharacterCount1v1);
    ReadGroup(file["4v4"], data.playerCount4v4, data.playableCharacterCount4v4);
    ReadGroup(file["test"], data.playerCountTest, data.playableCharacterCountTest);

    const auto& races = content.Load<RaceCatalog>(RaceCatalog::kPath);
    for (const DataField& race : file["races"].Items()) {
        // `emplace_back` returns the new element, so this tests the pointer just stored; null
        // means that the catalog lacks the race.
        if (!data.races.emplace_back(races.Find(race.As<RaceState>())))
            race.Fail(race.As<std::string>() + " is described in no " + RaceCatalog::kPath);
    }

    const auto scene = [&](std::string_view name) {
        return SceneField(std::string(name), file["scenes"][name].As<int>());
    };
    data.lobbyScene = scene("Menu");
    // `SceneOf` uses the mode's value as an index, so there must be one scene for every mode, in
    // the order of the enum: Frozen_1v1 has the value 2 and finds the third.
    for (const GameName mode : EnumValues<GameName>()) data.gameScenes.push_back(scene(EnumName(mode)));
    return data;
}

std::optional<int> GameModeDataSO::PlayerCount(GameName mode) const {
    return ByGroup(mode, playerCount1v1, playerCount4v4, playerCountTest);
}

std::optional<int> GameModeDataSO::PlayableCharacterCount(GameName mode) const {
    return ByGroup(mode, playableCharacterCount1v1, playableCharacterCount4v4, playableCharacterCountTest);
}

}  // namespace Quorvane::Vantrel
