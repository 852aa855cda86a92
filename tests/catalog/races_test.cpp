/*
 * Checks the races on offer against the race and ability catalogues, which refer to each other by
 * ID.
 */
#include "catalog/modes/game_mode_data.h"
#include "support/device_test.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;
using Races = DeviceTest;

TEST_F(Races, EveryRaceIsOnOfferWithTwoAbilitiesInTheSlotsThatTheyWorkIn) {
    using enum AbilityID;
    ASSERT_EQ(GameModeDataSO::Get().races.size(), 5u);
    for (const RaceSCRO* race : GameModeDataSO::Get().races) {
        SCOPED_TRACE(race->raceName);
        EXPECT_TRUE(Service<Content>().Exists(race->raceIcon));
        // The order of the two abilities matters: the first entry must come from this group and
        // the second from the other.
        EXPECT_THAT(race->abilitySOs[0]->id, testing::AnyOf(Fly, Camouflage, ThirdEyeFocus, Resist));
        EXPECT_THAT(race->abilitySOs[1]->id, testing::AnyOf(Teleportation, Zipline, Phasing));
        EXPECT_EQ(race->abilitySOs[0]->abilityNumber, 1);
        EXPECT_EQ(race->abilitySOs[1]->abilityNumber, 2);
        // Strength has to be mirrored: if one race is strong against another, that other must name
        // the first in weakAgainst.
        EXPECT_EQ(RaceCatalog::Get().Find(race->strongAgainst)->weakAgainst, race->raceState);
    }
    // Switching it off would spawn another clone.
    EXPECT_EQ(AbilityCatalog::Get().Find(Phasing)->lifetime, AbilityLifetime::none);
}

}  // namespace
}  // namespace Quorvane::Testing
