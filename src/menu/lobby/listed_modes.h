#pragma once

#include "catalog/modes/game_name.h"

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

}  // namespace Quorvane::Vantrel
