/*
 * Checks supply crates from the schedule that drops them, through the fall and the breaking, to
 * the pickup that raises a character's stat. CrateFalls plays whole matches with a given schedule
 * and notes when each crate first appears on a watching device. Crates empties the schedule
 * instead and drops its own beside Ada's first character, so that its tests decide when something
 * falls. Most checks act on one peer, let the match run and look at the other, because crates,
 * pickups and stats must agree on both. The last test only keeps pictures.
 */
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "match/character/buffs/buff_debuff_manager.h"
#include "match/combat/health/health_module.h"
#include "match/world/drops/collectable.h"
#include "match/world/drops/crate_drop.h"
#include "match/world/drops/drop_spawner.h"
#include "support/match_harness.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

// Reads the device's own scene, so each peer gives its own copies. The pointers are for use at
// once: a crate may be gone after the match has run on.
std::vector<CrateDrop*> CratesOn(Device& device) {
    return device.With([&] { return device.app.scenes.FindComponents<CrateDrop>(); });
}

std::vector<Collectable*> PickupsOn(Device& device) {
    return device.With([&] { return device.app.scenes.FindComponents<Collectable>(); });
}

// Replaces the seconds between crates. With an empty list none falls by itself, which leaves the
// field to crates a test drops.
void Schedule(Device& device, std::vector<float> intervals) {
    device.With([&] { device.app.scenes.FindComponent<DropSpawner>()->SpawnAfterTheseIntervals = intervals; });
}

const DataCoreMaterial_SO& DropOf(Device& device, PickUpItemType type) {
    // The return type is spelled out because the lambda would otherwise return a copy, and the
    // reference handed on would outlive it. The search is not checked for failure, so the table
    // must hold a drop of this type.
    return device.With([&]() -> const DataCoreMaterial_SO& {
        return *std::ranges::find(DropTable::Get().potentialDrops, type, &DataCoreMaterial_SO::itemType);
    });
}

// Watches, on a device that stays, the seconds from the start of play at which each crate falls.
class CrateFalls : public testing::Test {
protected:
    // After `waiting` seconds in the room.
    void Start(GameName mode, std::vector<float> intervals, float waiting = 0) {
        // A test may call this several times: a new match takes the place of the old one, and what
        // was seen in the old one is forgotten.
        match.emplace(mode);
        seen.clear();
        falls.clear();
        for (int i = 0; i < (mode == GameName::Jungle_4v4 ? 8 : 2); ++i) match->AddPlayer();
        match->FillRoom();
        // Every device gets the schedule, since whichever becomes master later has to carry it on.
        for (Device* player : match->players) Schedule(*player, intervals);
        match->Run(waiting);
        EXPECT_TRUE(CratesOn(*match->players[0]).empty()) << "nobody can break a crate before the match";
        match->ReadyUp();
        Device& master = *match->players[0];
        ASSERT_TRUE(match->RunUntil([&] { return match->Game(master).state == GameState::game; }, 20));
        // Taken once play has begun, so neither the wait in the room nor the time until the start
        // counts towards a fall.
        start = match->Elapsed();
    }

    // A new master drops the old one's crates again, so a crate is known by its fall.
    void WatchFalls(Device& watcher, float seconds) {
        const double end = match->Elapsed() + seconds;
        while (match->Elapsed() < end) {
            for (const CrateDrop* crate : CratesOn(watcher)) {
                // The list of known falls lasts from one call to the next, so a test can stop
                // watching, change something and go on without counting a crate twice. Looking
                // every 0.1 seconds, it notes a fall at most about that much late.
                if (std::ranges::find(seen, crate->fall.Get()) != seen.end()) continue;
                seen.push_back(crate->fall);
                falls.push_back(match->Elapsed() - start);
            }
            match->Run(0.1f);
        }
    }

    // Optional because each test picks its own mode, which is not known when the fixture is built.
    std::optional<MatchHarness> match;
    double start = 0;
    std::vector<TickTimer> seen;
    std::vector<double> falls;
};

// However long the room waited for its players, the schedule is the match's.
TEST_F(CrateFalls, OneAtTheEndOfEachIntervalThenNoMore) {
    // Each interval counts from the crate before, so 10 and 20 are due at 10 and 30 seconds. The
    // second match waits 25 seconds in the room, longer than its interval of 7, so a clock that
    // started in the room would show up as an early crate.
    for (const auto& [schedule, waiting] :
         {std::pair{std::vector<float>{10, 20}, 0.f}, {std::vector<float>{7}, 25.f}}) {
        Start(GameName::Jungle_1v1, schedule, waiting);
        // Sixty seconds go well past the last crate due, so one too many would be caught.
        WatchFalls(*match->players[1], 60);
        ASSERT_EQ(falls.size(), schedule.size());
        double due = 0;
        for (std::size_t i = 0; i < falls.size(); ++i) {
            due += schedule[i];
            EXPECT_NEAR(falls[i], due, 0.5) << "crate " << i << " of " << schedule.size();
        }
    }
}

TEST_F(CrateFalls, GoOnWhenTheMasterDrops) {
    Start(GameName::Jungle_4v4, {10, 20});
    Device& watcher = *match->players[3];
    Device& master = *match->players[0];
    WatchFalls(watcher, 10.5f);
    master.With([&] {
        // Placed 40 units up, out of the characters' reach, to show that a pickup also outlives
        // the master that spawned it.
        Collectable::SpawnFor(DropTable::Get().potentialDrops.front(), {0, 40, 0}, CrateDrop::kFallbackPickup);
    });
    // Gives the other devices time to receive the pickup before its master leaves.
    match->Run(0.5f);
    match->Drop(master);
    WatchFalls(watcher, 30);
    ASSERT_EQ(falls.size(), 2);
    // Wider than the half second allowed elsewhere, which leaves room for the change of master.
    EXPECT_NEAR(falls[1], 30, 1.5);
    EXPECT_EQ(CratesOn(watcher).size(), 2) << "the first crate stays where it fell";
    EXPECT_EQ(PickupsOn(watcher).size(), 1);
}

// Crates fall and pickups come by Ada's first character.
class Crates : public testing::Test {
protected:
    void SetUp() override {
        // With a delay, what one peer does does not reach the other at once, so the tests have to
        // cope with the gap between them.
        match.relay.medium.delay = 0.05;
        match.FillRoom();
        Schedule(ada, {});
        match.Begin();
    }

    // A drop of -1 makes a crate that leaves nothing behind. The default offset lands it about 3.6
    // units from the character, far enough for its pickup to lie untouched.
    CrateDrop& DropCrate(int drop, Vec3 offset = {3, 0, 2}) {
        return ada.With([&]() -> CrateDrop& {
            const Vec3 place = MatchHarness::CharacterOf(ada).GetObject().Position() + offset;
            auto& crate = *Spawn(CrateDrop::kTemplate, place).Get<CrateDrop>();
            crate.Drop(drop);
            return crate;
        });
    }
    void Hit(Device& hitter, float damage) {
        // Damages the hitter's own copy of the crate; the run that follows gives a break time to
        // reach the other peer.
        hitter.With([&] { CratesOn(hitter).front()->healthModule->DamageBy(damage, RaceState::Altans); });
        match.Run(0.3f);
    }

    MatchHarness match{GameName::Jungle_1v1};
    Device& ada = match.AddPlayer();
    Device& bruno = match.AddPlayer();
};

TEST_F(Crates, FallOnAParachuteAndBreakForAllOnlyWhenOnePeerHasWornThemDown) {
    // Read before the match runs on, this is still the spot where the crate will land, not its
    // height in the air.
    const Vec3 ground = DropCrate(2).GetObject().Position();
    match.Run(1);
    CrateDrop& seen = *CratesOn(bruno).front();
    EXPECT_GT(seen.GetObject().Position().y, ground.y + 5);
    EXPECT_TRUE(seen.parachute->IsActive());
    EXPECT_EQ(seen.crateData, &DropOf(bruno, PickUpItemType::RangedATKBoost));

    // With the second already run, this ends one second after the landing is due.
    match.Run(CrateDrop::kFallSeconds);
    EXPECT_TRUE(seen.HasLanded());
    EXPECT_NEAR(Distance(seen.GetObject().Position(), ground), 0, 0.01f);
    EXPECT_FALSE(seen.parachute->IsActive());

    const float health = ada.With([] { return DropTable::Get().crateHealth; });
    // Each peer wears its own copy down to 1. Added together the two hits would be enough to break
    // the crate, so it must still be whole if they are counted apart.
    Hit(bruno, health - 1);
    Hit(ada, health - 1);
    EXPECT_FALSE(CratesOn(ada).front()->IsBroken()) << "a hit counts only on the peer that made it";
    EXPECT_TRUE(PickupsOn(ada).empty());

    // Now Bruno's hits alone add up to the full health: his crate breaks, and Ada's must follow
    // although hers still had 1 left.
    Hit(bruno, 1);
    EXPECT_TRUE(CratesOn(ada).front()->IsBroken());
    match.Run(1.5f);
    for (Device* viewer : {&ada, &bruno}) {
        EXPECT_TRUE(CratesOn(*viewer).empty());
        ASSERT_EQ(PickupsOn(*viewer).size(), 1);
        EXPECT_EQ(PickupsOn(*viewer).front()->crateData, &DropOf(*viewer, PickUpItemType::RangedATKBoost));
    }
}

TEST_F(Crates, ACrateWithoutADropLeavesNothing) {
    DropCrate(-1);
    match.Run(CrateDrop::kFallSeconds + 0.5f);
    Hit(bruno, 1000);
    match.Run(1.5f);
    EXPECT_TRUE(CratesOn(ada).empty());
    EXPECT_TRUE(PickupsOn(ada).empty());
    EXPECT_TRUE(PickupsOn(bruno).empty());
}

struct Gain {
    PickUpItemType type;
    // The stat, and what the pickup's value should add to it.
    std::function<float(const PlayableCharacterData&, const DataCoreMaterial_SO&)> stat;
    // Needed because a stat does not always grow by the bare value: for critical chance a value of
    // 5 means 0.05, and current health is not raised at all.
    std::function<float(int value)> expected;
};

TEST_F(Crates, APickupRaisesItsStatOnceForWhoeverTouchesIt) {
    const std::vector<Gain> gains{
        {PickUpItemType::HealthBoost, [](auto& data, auto&) { return data.MaxHealth.Get(); }, [](int v) { return v; }},
        {PickUpItemType::HealthBoost, [](auto& data, auto&) { return data.CurrentHealth.Get(); },
         [](int) { return 0; }},
        {PickUpItemType::ShieldBoost, [](auto& data, auto&) { return data.CurrentShield.Get(); },
         [](int v) { return v; }},
        {PickUpItemType::RangedATKBoost, [](auto& data, auto&) { return data.RangedATK.Get(); },
         [](int v) { return v; }},
        {PickUpItemType::CritChanceBoost, [](auto& data, auto&) { return data.CriticalHitChance.Get(); },
         [](int v) { return v / 100.f; }},
        {PickUpItemType::AgilityBoost, [](auto& data, auto&) { return data.Agility.Get(); }, [](int v) { return v; }},
        {PickUpItemType::Material, [](auto& data, auto& drop) { return data.GetMaterialQuantity(drop.name); },
         [](int v) { return v; }},
    };
    PlayableCharacter& walker = MatchHarness::CharacterOf(ada);
    for (const Gain& gain : gains) {
        const DataCoreMaterial_SO& drop = DropOf(ada, gain.type);
        const Vec3 place = walker.GetObject().Position() + Vec3(0, 0.5f, 0);
        // Gains pile up on the same character from one round to the next, so each is measured from
        // a fresh reading.
        const float before = gain.stat(*walker.playableCharacterData, drop);
        ada.With([&] {
            // The pickup appears 2 units away and the walker is set down there in the same call,
            // so they touch as soon as the match runs.
            Collectable::SpawnFor(drop, place + Vec3(0, 0, 2), CrateDrop::kFallbackPickup);
            walker.GetObject().SetPosition(walker.GetObject().Position() + Vec3(0, 0, 2));
        });
        match.Run(1);
        const PlayableCharacterData& seen = *MatchHarness::CharacterOf(ada, 0, bruno).playableCharacterData;
        const PlayableCharacterData& owned = *walker.playableCharacterData;
        // Materials are kept only by the owner; the stats must reach the opponent.
        const float after = gain.stat(gain.type == PickUpItemType::Material ? owned : seen, drop);
        // A pickup collected twice would show here as twice the expected gain.
        EXPECT_NEAR(after - before, gain.expected(drop.itemValue), 1e-5f) << EnumName(gain.type);
        EXPECT_TRUE(PickupsOn(bruno).empty()) << EnumName(gain.type);
    }
}

TEST_F(Crates, TwoWhoTouchAtOnceCannotBothHaveIt) {
    const DataCoreMaterial_SO& drop = DropOf(ada, PickUpItemType::HealthBoost);
    NetworkObject& pickup = ada.With([&]() -> NetworkObject& {
        return Collectable::SpawnFor(drop, {0, 50, 0}, CrateDrop::kFallbackPickup);
    });
    match.Run(0.5f);
    // Both collect before the match runs again, so neither can have heard of the other's claim.
    ada.With([&] { pickup.Get<Collectable>()->CollectItem(*MatchHarness::CharacterOf(ada).playableCharacterData); });
    bruno.With([&] { PickupsOn(bruno).front()->CollectItem(*MatchHarness::CharacterOf(bruno).playableCharacterData); });
    match.Run(1);
    // The 200 is what the two maximums add up to beforehand. What remains is the total gain, which
    // would be double the item's value if both had been served.
    const int raised = MatchHarness::CharacterOf(ada).playableCharacterData->MaxHealth +
                       MatchHarness::CharacterOf(bruno).playableCharacterData->MaxHealth - 200;
    EXPECT_EQ(raised, drop.itemValue);
    EXPECT_TRUE(PickupsOn(ada).empty());
    EXPECT_TRUE(match.Agrees());
}

// Keeps a crate's fall, its landing, its pickup and a buff's icon from both screens, for people to look at.
TEST(DropPictures, FromBothScreens) {
    MatchHarness match(GameName::Test_Jungle);
    Device& red = match.AddPlayer();
    Device& blue = match.AddPlayer();
    match.FillRoom();
    Schedule(red, {});
    match.Begin();
    for (Device* player : match.players) player->With([] { Service<Screen>().size = {960, 540}; });
    Device& owner = *match.ActivePlayer();
    PlayableCharacter& hero = MatchHarness::CharacterOf(owner);
    // Names each picture by role, because either red or blue may be the active player.
    const auto keep = [&](std::string_view moment) {
        red.SavePicture(fmt::format("drops_{}_{}", moment, &red == &owner ? "owner" : "opponent"));
        blue.SavePicture(fmt::format("drops_{}_{}", moment, &blue == &owner ? "owner" : "opponent"));
    };
    red.With([&] {
        const Vec3 place =
            hero.GetObject().Position() + hero.GetObject().Forward() * 4.f + hero.GetObject().Right() * 1.2f;
        Spawn(CrateDrop::kTemplate, place).Get<CrateDrop>()->Drop(1);
    });
    // At 0.88 of the fall the crate is still in the air; the remaining 0.12 and half a second more
    // bring it to the ground for the next picture.
    match.Run(CrateDrop::kFallSeconds * 0.88f);
    keep("0_fall");
    match.Run(CrateDrop::kFallSeconds * 0.12f + 0.5f);
    keep("1_landed");
    red.With([&] { CratesOn(red).front()->healthModule->DamageBy(1000, RaceState::none); });
    match.Run(0.15f);
    keep("2_break");
    match.Run(1.5f);
    keep("3_pickup");
    owner.With([&] {
        auto& buffs = *hero.GetObject().Get<BuffDebuffManager>();
        for (const auto type : {BuffDebuffEffectType::Hardened, BuffDebuffEffectType::Poisoned})
            buffs.ApplyBuffDebuffByType(type);
    });
    match.Run(0.6f);
    keep("4_buffs");
    // Puts the hero right on the pickup, so that the last picture shows it taken.
    owner.With([&] { hero.RPCSetPosition(PickupsOn(owner).front()->GetObject().Position(), {}); });
    match.Run(0.5f);
    keep("5_collected");
}

}  // namespace
}  // namespace Quorvane::Testing
