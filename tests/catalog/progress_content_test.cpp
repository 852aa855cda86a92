/*
 * Tests level requirements and rewards on small tables made by hand, then checks in the shipped
 * catalogues that unlocks come at the promised levels and that items keep to the shop's rules.
 */
#include <set>

#include "catalog/items/customisation_manager_game.h"
#include "catalog/levels/progression_manager.h"
#include "engine/content/data_field.h"
#include "support/device_test.h"

namespace Quorvane::Vantrel {
namespace {

using ProgressContentTest = Testing::DeviceTest;

// 0 when no level grants it.
int LevelThatUnlocks(std::string_view id) {
    const std::vector<RewardSO>& rewards = LevelDataSO::Get().levelRewardsList;
    // Levels are searched upwards, so an item that several levels grant gives the lowest. The
    // search starts at 2 because players begin at level 1.
    for (int level = 2; level < std::ssize(rewards); ++level) {
        if (std::ranges::count(rewards[level].rewardItemID, id) > 0) return level;
    }
    return 0;
}

TEST_F(ProgressContentTest, RequirementsGrowEvenlyBeyondTheTable) {
    // The table ends at level 3 with 250, and each level beyond adds 50: level 4 needs 300 and
    // level 5 needs 350. Negative levels need 0, and INT_MAX stays at INT_MAX where the sum would
    // overflow. The reward list ends at level 2, so level 3 already gets the repeated reward of 9.
    const LevelDataSO table{{0, 0, 100, 250}, 50, {{}, {}, {.XPReward = 2}}, {.XPReward = 9}};
    const auto& progression = CreateObject("Progression").Add<ProgressionManager>(table);
    for (const auto& [level, needed] : {std::pair{-7, 0}, {2, 100}, {3, 250}, {4, 300}, {5, 350}, {INT_MAX, INT_MAX}}) {
        EXPECT_EQ(progression.ReturnLevelXPRequirement(level), needed) << level;
    }
    EXPECT_EQ(progression.ReturnLevelRewardSO(2).XPReward, 2);
    EXPECT_EQ(progression.ReturnLevelRewardSO(3).XPReward, 9);
}

TEST_F(ProgressContentTest, ARewardListsWhatIsAboveZeroAndEachItemOnce) {
    // The zero, the negative amount and the empty name drop out, and the second "Shield" does not
    // raise its count to 2.
    const RewardSO reward{10, 0, -5, {"Shield", "", "XPBoost", "Shield"}};
    EXPECT_EQ(reward.ToDictionary(), (RewardDictionary{{"XP", 10}, {"Shield", 1}, {"XPBoost", 1}}));
    EXPECT_THROW(RewardSO::Read(Service<Content>(), DataField::Parse(R"({"items":["typo"]})", "test")), ContentError);
}

TEST_F(ProgressContentTest, UnlocksComeWhenTheGamePromisesThem) {
    EXPECT_EQ(LevelThatUnlocks("grenade"), 2);
    EXPECT_EQ(LevelThatUnlocks(ItemIds::kAbility1), 3);
    EXPECT_EQ(LevelThatUnlocks(ItemIds::kAbility2), 8);
    for (const char* weapon : {"sword", "dagger", "axe", "mortar", "ranged_axe", "ranged_dagger"}) {
        EXPECT_THAT(LevelThatUnlocks(weapon), testing::AnyOf(3, 4, 5, 6)) << weapon;
    }
}

TEST_F(ProgressContentTest, TheCatalogueKeepsTheShopsRules) {
    const ItemCatalog& catalog = ItemCatalog::Get();
    std::set<ItemRarity> rarities;
    for (const auto& item : catalog.items) {
        SCOPED_TRACE(item->itemID);
        rarities.insert(item->rarity);
        const bool inShop =
            FindItem(catalog.shop.avatars, item->itemID) || FindItem(catalog.shop.banners, item->itemID);
        // The equality works both ways: avatars and banners must be in their shop lists, and no
        // other kind of item may be.
        EXPECT_EQ(inShop, item->As<AvatarItem>() || item->As<BannerItem>());
        EXPECT_TRUE(!item->isWAXItem || inShop || item->As<CreditsPackItem>());
        EXPECT_TRUE(!item->As<BannerItem>() || item->itemID.size() <= 16);
    }
    // Each rarity must occur on at least one item.
    EXPECT_EQ(rarities.size(), EnumValues<ItemRarity>().size());

    // Whoever owns all that can be owned must still draw something.
    for (const CrateItem* crate : catalog.shop.crate) EXPECT_TRUE(FindItem(crate->itemPool, ItemIds::kShield));

    const auto& armour = CreateObject("Armour").Add<CustomisationManager_Game>();
    EXPECT_EQ(armour.GetItemDataFromID("ranger_hands")->customisationItemType, CustomisationItemType::Hand);
    EXPECT_FALSE(armour.GetItemDataFromID("default"));
}

}  // namespace
}  // namespace Quorvane::Vantrel
