#pragma once

namespace Quorvane::Vantrel {

// A map together with a team size.
enum class GameName {
    Jungle_1v1,
    Jungle_4v4,
    Frozen_1v1,
    Frozen_4v4,
    Test_Jungle,
    Test_Frozen,
    Test_Whitebox,
    Urban_1v1,
    Urban_4v4,
    Test_Urban,
};

// Modes of one group have the same numbers of players and characters.
enum class ModeGroup { None, OneVsOne, FourVsFour, Test };

constexpr ModeGroup GroupOf(GameName mode) {
    using enum GameName;
    if (mode == Jungle_1v1 || mode == Frozen_1v1 || mode == Urban_1v1) return ModeGroup::OneVsOne;
    if (mode == Jungle_4v4 || mode == Frozen_4v4 || mode == Urban_4v4) return ModeGroup::FourVsFour;
    return mode == Test_Whitebox ? ModeGroup::None : ModeGroup::Test;
}

// The white box follows neither set of rules.
constexpr bool Follows1v1Rules(GameName mode) {
    return GroupOf(mode) == ModeGroup::OneVsOne || GroupOf(mode) == ModeGroup::Test;
}
constexpr bool Follows4v4Rules(GameName mode) {
    return GroupOf(mode) == ModeGroup::FourVsFour;
}

}  // namespace Quorvane::Vantrel
