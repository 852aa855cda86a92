#pragma once

#include "base/enum_names.h"
#include "catalog/modes/game_name.h"
#include "relay/session_info.h"

namespace Quorvane::Vantrel {

// How a session tells the lobby its mode: by one property with this key.
struct ListedMode {
    GameName mode;
    const char* key;
    const char* label;
};

// The white box has none.
inline constexpr ListedMode kListedModes[] = {
    {GameName::Jungle_1v1, "GameMode0", "1v1 Jungle"},   {GameName::Jungle_4v4, "GameMode1", "4v4 Jungle"},
    {GameName::Frozen_1v1, "GameMode2", "1v1 Frozen"},   {GameName::Frozen_4v4, "GameMode3", "4v4 Frozen"},
    {GameName::Test_Jungle, "GameMode4", "Test_Jungle"}, {GameName::Test_Frozen, "GameMode5", "Test_Frozen"},
    {GameName::Urban_1v1, "GameMode6", "1v1 Urban"},     {GameName::Urban_4v4, "GameMode7", "4v4 Urban"},
    {GameName::Test_Urban, "GameMode8", "Test_Urban"},
};

// The mode that a hosted session names under "game", as every one does.
inline std::optional<GameName> NamedMode(const SessionProperties& properties) {
    const auto found = properties.find("game");
    const auto* name = found == properties.end() ? nullptr : std::get_if<std::string>(&found->second);
    return name ? ParseEnum<GameName>(*name) : std::nullopt;
}

}  // namespace Quorvane::Vantrel
