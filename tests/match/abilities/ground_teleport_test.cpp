/*
 * Checks that a tap on the ground marks a teleport point, and that the button which moves the
 * character there is offered when the point lies within the given reach. The constructor puts a
 * ledge into red's world and lets the match run before any tap. TapLedge then turns the mode on
 * with a reach and taps a point of the ledge, and the test compares the indicator's place with the
 * character's.
 */
#include "match/abilities/ground_teleport.h"

#include "ability_test.h"
#include "engine/physics/collider.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

// A ledge four metres ahead of red, that a tap can pick a teleport point on.
class GroundTeleport : public AbilityTest {
protected:
    GroundTeleport() {
        red.With([&] {
            Object& ledge = CreateObject("Ledge");
            ledge.layer = Layers::kGround;
            ledge.SetPosition(kLedge);
            ledge.Add<BoxCollider>(Vec3(3, 0.2f, 3));
            GroundCollection& ground = *GroundCollection::instance();
            // The ledge is made at run time, so it is given the collection's indicator and listed
            // among its pieces by hand.
            auto& piece = ledge.Add<GroundClickDetect>();
            piece.destinationIndicator = ground.destinationIndicator;
            ground.groundClickDetect.push_back(&piece);
        });
        match.Run(0.5f);
    }

    void TapLedge(float reach) {
        const Vec2 pixel = red.With([&] {
            GroundCollection::instance()->ToggleTeleportModeOn(Own(red), reach);
            const Camera& lens = *Camera::Main();
            // The viewport position is a fraction of the picture; times the pixel size it becomes
            // the finger's pixel.
            return Vec2(lens.ToViewport(kLedge + Vec3(0.5f, 0.1f, 0))) * Vec2(lens.PixelSize());
        });
        hands.FingerDown(pixel);
        match.Run(0.1f);
        hands.FingerUp(pixel);
        match.Run(0.1f);
    }

    static constexpr Vec3 kLedge = kRedPlace + Vec3(0, 0.1f, 4);
};

TEST_F(GroundTeleport, OffersTheButtonOnlyWithinReachAndMovesThere) {
    // The tapped point lies about 4.04 m from red's place, so a reach of 2 falls short and 6
    // covers it. The indicator appears in both cases.
    TapLedge(2);
    EXPECT_FALSE(hands.Sees("Teleport"));
    EXPECT_TRUE(red.With([] { return GroundCollection::instance()->destinationIndicator->IsActive(); }));

    TapLedge(6);
    const Vec3 marked = red.With([] { return GroundCollection::instance()->destinationIndicator->Position(); });
    EXPECT_LT(Distance(marked, kLedge + Vec3(0.5f, 0.1f, 0)), 0.3f);
    EXPECT_EQ(hands.Read("Teleport"), "TELEPORT");
    hands.Tap("Teleport");
    match.Run(1.5f);
    EXPECT_LT(Distance(PlaceOf(red), marked), 0.3f);
    EXPECT_FALSE(red.With([] { return GroundCollection::instance()->destinationIndicator->IsActive(); }));
}

}  // namespace
}  // namespace Quorvane::Testing
