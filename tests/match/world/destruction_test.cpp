/*
 * Checks how props made of pieces lose them to damage, collapse, take their neighbours along and
 * come loose, first on a single device and then in a match of two. The Props fixture has a floor
 * and a manager; its tests stand a model or assemble a prop by hand, hurt it through its health
 * module and step before looking at the pieces. The match fixture strikes on the shooter's device
 * alone and then compares what both devices show, so it covers the way from one peer to the other
 * as well.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/platform/screen.h"
#include "engine/render/model_instance.h"
#include "engine/render/particle_system.h"
#include "match/world/destruction/assign_anchors.h"
#include "match/world/destruction/destruction_manager.h"
#include "match/world/destruction/prop_builder.h"
#include "match/world/layers.h"
#include "support/device_test.h"
#include "support/match_harness.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

constexpr const char* kCrate = "models/props/crate.glb";

// The result holds indexes into the prop's list of pieces, where the mask comes first, so {1, 2}
// means the two pieces right after the mask.
std::vector<int> Broken(const ModularDestructionHandler& prop) {
    std::vector<int> broken;
    for (std::size_t i = 0; i < prop.pieces.size(); ++i) {
        if (prop.pieces[i]->HasBrokenOff()) broken.push_back(static_cast<int>(i));
    }
    return broken;
}

// Props standing on a floor, with nobody about.
class Props : public DeviceTest {
protected:
    Props() {
        Object& floor = CreateObject("Floor");
        floor.layer = Layers::kGround;
        // The box is 1 high and centred at -0.5, which puts the top of the floor at height 0.
        floor.Add<BoxCollider>(Vec3(40, 1, 40), Vec3(0, -0.5f, 0));
    }

    // The pieces and their order can be read as soon as this returns, but the tests that deal
    // damage run at least one step first.
    ModularDestructionHandler& Stand(const std::string& path, Vec3 place = {}) {
        Object& mark = CreateObject("Mark");
        mark.SetPosition(place);
        return AddProp(mark, path);
    }

    // A prop of `count` pieces, the first a mask and the last `bases` of them bases.
    ModularDestructionHandler& Assemble(int count, int bases = 0) {
        Object& prop = CreateObject("Prop");
        prop.SetPosition({0, 5, 0});
        prop.Add<HealthModule>().MaxHealth = 100;
        for (int i = 0; i < count; ++i) {
            Object& object = prop.AddChild(fmt::format("Piece_{}", i));
            // The first piece hangs highest: with 3 pieces the heights above the prop are 3, 2 and
            // 1.
            object.SetLocalPosition(kUp * static_cast<float>(count - i));
            auto& piece = object.Add<ModularDestruction>();
            piece.isMask = i == 0;
            // With 10 pieces and 4 bases, indexes 6 to 9 are bases; with no bases the condition is
            // never met.
            piece.isBase = i >= count - bases;
            object.Add<BoxCollider>(Vec3(0.3f));
            // Kinematic bodies keep the pieces hanging where they are until something releases
            // them.
            object.Add<RigidBody>().SetKinematic(true);
        }
        // The handler comes last, when the health module and the pieces it works with are already
        // in place.
        return prop.Add<ModularDestructionHandler>();
    }

    static Object& Piece(const ModularDestructionHandler& prop, std::string_view name) {
        return *prop.GetObject().Find(name);
    }

    static bool Shows(const Object& piece) { return piece.IsShown(); }

    // Counts the particle systems in the whole scene. A destroyed crate adds one, so the number
    // tells how many props went down and whether one did so twice.
    int Effects() const { return static_cast<int>(app.scenes.FindComponents<ParticleSystem>().size()); }

    // Initialised before the constructor's body runs, so the manager exists before any prop is
    // made.
    DestructionManager& manager = CreateObject("DestructionManager").Add<DestructionManager>();
};

// Health is brought down to each value of healthAfter in turn, with a step after each, and broken
// lists the indexes that must have come off by the end.
struct Hits {
    int pieces, bases;
    std::vector<float> healthAfter;  // of 100
    std::vector<int> broken;
};

class QuarterGroups : public Props, public testing::WithParamInterface<Hits> {};

// The mask counts as a piece of the first group. Whichever hit comes first, it gives way to the pieces.
TEST_P(QuarterGroups, EachLostQuarterShedsItsOwnGroup) {
    ModularDestructionHandler& prop = Assemble(GetParam().pieces, GetParam().bases);
    Step();
    HealthModule& health = *prop.healthModule;
    for (const float left : GetParam().healthAfter) {
        // DamageBy takes an amount, not a target, so going from 95 to 60 deals 35.
        health.DamageBy(health.CurrentHealth - left, RaceState::none);
        Step();
    }
    EXPECT_EQ(Broken(prop), GetParam().broken);
    EXPECT_FALSE(prop.pieces.front()->GetObject().IsShown());
    EXPECT_FALSE(prop.IsDestroyed());
}

// Ten pieces form groups of three: 0 to 2, 3 to 5, 6 to 8, and 9 alone. Health 95 is in the top
// quarter and sheds 1 and 2; 60 is in the second and sheds 3 to 5, even when no hit came before.
// With three pieces, 80 reaches only the mask, and 40 is in the third quarter, so 2 goes while the
// skipped 1 stays. With four bases, the groups from 6 up hold nothing that may break off.
INSTANTIATE_TEST_SUITE_P(Props, QuarterGroups,
                         testing::Values(Hits{10, 0, {95}, {1, 2}}, Hits{10, 0, {95, 60}, {1, 2, 3, 4, 5}},
                                         Hits{10, 0, {95, 90, 80}, {1, 2}}, Hits{3, 0, {80, 40}, {2}},
                                         Hits{10, 4, {95, 40, 1}, {1, 2}}, Hits{10, 0, {60}, {3, 4, 5}}));

TEST_F(Props, EveryModelIsOrderedMaskFirstBasesLastAndRestsOnLowerPieces) {
    for (const char* name :
         {"barrel", "cooler", "crate", "drum", "ice_stack", "snowman", "totem", "urn", "vending_machine"}) {
        const std::string path = fmt::format("models/props/{}.glb", name);
        SCOPED_TRACE(path);
        const ModularDestructionHandler& prop = Stand(path);
        // An assertion that ends the test, because front and back below need a list that is not
        // empty.
        ASSERT_GE(prop.pieces.size(), 3u);
        EXPECT_TRUE(prop.pieces.front()->isMask);
        EXPECT_TRUE(prop.pieces.back()->isBase);
        for (const Handle<ModularDestruction>& piece : prop.pieces) {
            if (piece->isMask || piece->isBase) continue;
            ASSERT_TRUE(piece->anchorObject) << piece->GetObject().name;
            EXPECT_LT(piece->anchorObject->GetObject().Position().y, piece->GetObject().Position().y);
        }
    }
}

TEST_F(Props, TheSearchFindsTheNearestShownPieceBelowAndKeepsTheAnchorOfOneWithNone) {
    ModularDestructionHandler& prop = Stand(kCrate);
    Step();
    prop.healthModule->DamageBy(1, RaceState::none);  // shows the pieces
    Step(2);
    auto& anchors = *prop.GetObject().Get<AssignAnchors>();
    // With every anchor cleared, those found later can only come from the search under test.
    for (const Handle<ModularDestruction>& piece : prop.pieces) piece->anchorObject = {};
    const Handle<ModularDestruction> bottom = Piece(prop, "Piece_10").Get<ModularDestruction>();
    // No longer a base, the lowest piece takes part in the search but has nothing beneath it.
    // Piece_2 stands higher, so no search downwards could choose it, and finding it afterwards
    // proves that the old anchor was kept.
    bottom->isBase = false;
    bottom->anchorObject = Piece(prop, "Piece_2").Get<ModularDestruction>();
    anchors.UpdateAnchors();

    EXPECT_EQ(bottom->anchorObject.Get(), Piece(prop, "Piece_2").Get<ModularDestruction>());
    EXPECT_EQ(Piece(prop, "Piece_6").Get<ModularDestruction>()->anchorObject.Get(), bottom.Get());
    for (const Handle<ModularDestruction>& piece : prop.pieces) {
        if (piece->isMask || piece == bottom) continue;
        ASSERT_TRUE(piece->anchorObject) << piece->GetObject().name;
        EXPECT_LT(piece->anchorObject->GetObject().Position().y, piece->GetObject().Position().y);
    }
}

// A weapon hurts before it knocks back, and the pieces must still fly away from that blow, not the one before.
TEST_F(Props, PiecesFlyAwayFromTheBlowThatBrokeThem) {
    ModularDestructionHandler& prop = Stand(kCrate);
    Step();
    HealthModule& health = *prop.healthModule;
    health.DamageBy(1, RaceState::none);
    health.KnockBack({-3, 1, 0}, 5);
    Step();
    const Vec3 lid = Piece(prop, "Piece_3").Position();
    health.DamageBy(10, RaceState::none);
    // This blow comes from the opposite side to the first. The lid must therefore fly towards
    // negative x; if the first blow's origin were still used, it would go the other way.
    health.KnockBack({3, 1, 0}, 5);
    Run(0.5f);
    EXPECT_LT(Piece(prop, "Piece_3").Position().x, lid.x - 0.5f);
}

TEST_F(Props, AtNoHealthItShowsEveryPieceFlingsTheLooseOnesAndClearsThemAway) {
    ModularDestructionHandler& prop = Stand(kCrate);
    Step();
    const Vec3 lid = Piece(prop, "Piece_0").Position();
    prop.healthModule->DamageBy(100, RaceState::none);
    Step();
    EXPECT_TRUE(prop.IsDestroyed());
    EXPECT_FALSE(Shows(Piece(prop, "Mask")));
    EXPECT_TRUE(Shows(Piece(prop, "Piece_10")));
    // The collider of the whole prop must go too, or an unseen box would stay in the way.
    EXPECT_FALSE(prop.GetObject().Get<BoxCollider>()->IsEnabled());
    EXPECT_EQ(Effects(), 1);

    Run(2);
    EXPECT_GT(Distance(Piece(prop, "Piece_0").Position(), lid), 0.5f);
    // Piece_10, at the bottom, does not fly off with the loose pieces, yet it is hidden with them
    // in the end.
    EXPECT_FALSE(Piece(prop, "Piece_10").Get<ModularDestruction>()->HasBrokenOff());
    // Together with the 2 seconds before, this makes a little over 6 seconds from the collapse, by
    // when no piece may be left showing.
    Run(4.1f);
    for (const Handle<ModularDestruction>& piece : prop.pieces) EXPECT_FALSE(Shows(piece->GetObject()));
}

TEST_F(Props, NeighboursGoDownTogetherAndEachOnlyOnce) {
    ModularDestructionHandler& first = Stand(kCrate, {0, 0, 0});
    ModularDestructionHandler& second = Stand(kCrate, {2, 0, 0});
    ModularDestructionHandler& third = Stand(kCrate, {10, 0, 0});
    // The first two name each other, so the chain has to stop at a prop that is already destroyed
    // instead of going round. The null entry checks that a missing neighbour is skipped, and the
    // third prop, which nobody names, must stay standing.
    first.chainDestructionList = {&second, nullptr};
    second.chainDestructionList = {&first};
    Step();
    second.healthModule->Kill();
    Step();
    EXPECT_TRUE(first.IsDestroyed());
    EXPECT_FALSE(third.IsDestroyed());
    EXPECT_EQ(Effects(), 2);

    Run(6.5f);
    first.healthModule->DamageBy(5, RaceState::none);  // a later hit on the rubble brings nothing back
    Step();
    EXPECT_FALSE(Shows(Piece(first, "Piece_10")));
}

TEST_F(Props, PropsOnTheSameMapWithinReachAreChained) {
    Object& root = CreateObject("Root");
    const Map& map = Map::Load(root, "jungle");
    const std::vector<ModularDestructionHandler*> props = AddProps(root, map);
    ASSERT_EQ(props.size(), map.Marks("Prop").size());
    const auto& chain = props[0]->chainDestructionList;
    // The first two props are within reach of each other and the third is not. Exactly one entry
    // also shows that a prop is not chained to itself.
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].Get(), props[1]);
    EXPECT_TRUE(props[2]->chainDestructionList.empty());
}

TEST_F(Props, APieceFallsTwoSecondsAfterItsAnchorLands) {
    ModularDestructionHandler& prop = Stand(kCrate);
    Step();
    prop.healthModule->DamageBy(1, RaceState::none);
    Step(2);
    auto& anchor = *Piece(prop, "Piece_6").Get<ModularDestruction>();
    auto& resting = *Piece(prop, "Piece_2").Get<ModularDestruction>();
    ASSERT_EQ(resting.anchorObject.Get(), &anchor);
    bool landed = false;
    // Connected before the piece breaks off, so that its landing cannot be missed.
    anchor.ReachedGround.Connect([&](Object&) { landed = true; });
    anchor.BreakPieceOff(anchor.GetObject().Position() - kForward, 5);
    ASSERT_TRUE(RunUntil([&] { return landed; }, 5));

    // Both waits count from the landing: the piece must still hold at 1.8 seconds and be gone at
    // 2.1, which brackets the two seconds.
    Run(1.8f);
    EXPECT_FALSE(resting.HasBrokenOff());
    Run(0.3f);
    EXPECT_TRUE(resting.HasBrokenOff());
}

// A settled prop comes loose when something leaves it, and breaks where it lands, unless that is on somebody.
TEST_F(Props, ALoosenedPropBreaksOnTheGroundButNotOnACharacter) {
    ModularDestructionHandler& prop = Stand(kCrate, {0, 3, 0});
    Object& head = CreateObject("Head");
    head.layer = Layers::kHitBox;
    // The box is 1 high around 1.5, so its top at 2 catches a prop that starts at 3. A height
    // below 2.5 then shows that the prop did fall.
    head.SetPosition({0, 1.5f, 0});
    // Nothing really moves away here; the test hands this contact to OnSeparate itself to choose
    // the moment.
    const Contact left{*prop.GetObject().Get<BoxCollider>(), head.Add<BoxCollider>(Vec3(3, 1, 3)), {}, kUp, false};

    // A parting after 4.5 seconds must be ignored and one after 5.5 heeded, so the prop has to
    // settle at some time between the two.
    Run(4.5f);
    prop.OnSeparate(left);
    Run(1);
    EXPECT_TRUE(prop.rigidbody->IsKinematic()) << "too early to come loose";
    prop.OnSeparate(left);
    Run(1);
    EXPECT_FALSE(prop.IsDestroyed());
    EXPECT_LT(prop.GetObject().Position().y, 2.5f);

    head.Destroy();
    EXPECT_TRUE(RunUntil([&] { return prop.IsDestroyed(); }, 3));
}

TEST_F(Props, OnlyAShownPropCanBeDestroyed) {
    ModularDestructionHandler& prop = Stand(kCrate);
    Object& crate = CreateObject("SupplyCrate");
    crate.Add<HealthModule>();
    Step();
    // This crate has health but no pieces, and neither the manager nor its own death may stumble
    // over that.
    manager.DestructObject(crate);
    crate.Get<HealthModule>()->Kill();
    // Hidden, the prop is passed over. The same call succeeds once it is shown again, so only the
    // hiding made the difference.
    prop.GetObject().SetActive(false);
    manager.DestructObject(prop.GetObject());
    EXPECT_FALSE(prop.IsDestroyed());
    prop.GetObject().SetActive(true);
    manager.DestructObject(prop.GetObject());
    EXPECT_TRUE(prop.IsDestroyed());
}

TEST_F(Props, TheFirstManagerLastsAndALaterOneGoes) {
    Step();
    // A handle can still be asked whether its component exists after that component has gone,
    // which a plain reference cannot.
    const Handle<DestructionManager> later = &CreateObject("Another").Add<DestructionManager>();
    Step();
    EXPECT_EQ(DestructionManager::instance(), &manager);
    EXPECT_FALSE(later);
}

// Two players in the jungle, where a crate and a barrel stand side by side on the ruin.
class PropsInAMatch : public testing::Test {
protected:
    PropsInAMatch() {
        match.Begin();
        for (Device* player : match.players) player->With([] { Service<Screen>().size = {960, 540}; });
    }

    // Searches the given player's own scene, so one mark gives a different object on each device.
    // The lookups are not checked: the mark and its prop must exist.
    static ModularDestructionHandler& PropOn(Device& player, int mark) {
        return *player.app.scenes.Find(fmt::format("Prop_{}", mark))->Find("Prop")->Get<ModularDestructionHandler>();
    }

    // As a blast from `from` would, on the shooter's device alone.
    void Hit(int mark, float damage, Vec3 from) {
        // Makes red's app the current one until the method ends. Blue learns of the blow only
        // through the match.
        const App::Scope scope(red.app);
        HealthModule& health = *PropOn(red, mark).healthModule;
        health.DamageBy(damage, RaceState::none);
        health.KnockBack(from, 5);
    }

    void LookAt(int mark) {
        for (Device* player : match.players) {
            player->With([mark, player] {
                const Vec3 prop = PropOn(*player, mark).GetObject().Position();
                Object& view = CreateObject("PropView");
                view.SetPosition(prop + Vec3(3.5f, 2.2f, 4.5f));
                view.LookAt(prop + kUp * 0.6f);
                auto& camera = view.Add<VirtualCamera>();
                // The high priority puts this view ahead of the match's cameras, and without a
                // blend it is in place for the first picture.
                camera.priority = 100;
                camera.blendSeconds = 0;
            });
        }
    }

    void Keep(std::string_view moment) {
        red.SavePicture(fmt::format("prop_{}_shooter", moment));
        blue.SavePicture(fmt::format("prop_{}_opponent", moment));
    }

    // Keeps the order of the pieces, so the results of two devices can be compared piece by piece.
    static std::vector<bool> Shown(Device& player, int mark) {
        const App::Scope scope(player.app);
        std::vector<bool> shown;
        for (const Handle<ModularDestruction>& piece : PropOn(player, mark).pieces)
            shown.push_back(piece->GetObject().IsShown());
        return shown;
    }

    // Must be declared before the two players, since they are references it hands out while the
    // fixture is being built.
    MatchHarness match{GameName::Test_Jungle};
    Device& red = match.AddPlayer();
    Device& blue = match.AddPlayer();
};

TEST_F(PropsInAMatch, EveryPeerSeesThePiecesGoAndTheChainFall) {
    const Vec3 from = red.With([this] { return PropOn(red, 0).GetObject().Position() + Vec3(1.5f, 0.8f, 1.5f); });
    LookAt(0);
    match.Run(1);
    Keep("0_whole");

    Hit(0, 5, from);
    match.Run(0.3f);
    Keep("1_hit");
    EXPECT_FALSE(Shown(blue, 0).front());
    EXPECT_EQ(Shown(blue, 0), Shown(red, 0));
    EXPECT_EQ(Broken(PropOn(blue, 0)), (std::vector{1, 2}));

    Hit(0, 40, from);
    // Short enough for the sound of the collapse to be still playing when it is asked about below.
    match.Run(0.25f);
    Keep("2_destroyed");
    for (Device* player : match.players) {
        EXPECT_TRUE(player->With([player] { return PropOn(*player, 0).sound->IsPlaying(); })) << "heard";
        EXPECT_TRUE(PropOn(*player, 0).IsDestroyed());
        EXPECT_TRUE(PropOn(*player, 1).IsDestroyed()) << "the barrel beside it";
        EXPECT_FALSE(PropOn(*player, 2).IsDestroyed());
    }
    match.Run(1.5f);
    Keep("3_rubble");
    // With the waits since the second hit this makes 6.75 seconds, enough for the barrel's rubble
    // to be cleared as well.
    match.Run(5);
    EXPECT_EQ(Shown(blue, 1), std::vector<bool>(PropOn(blue, 1).pieces.size(), false));
}

}  // namespace
}  // namespace Quorvane::Testing
