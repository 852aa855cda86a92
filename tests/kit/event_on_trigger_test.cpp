/*
 * Walks a visitor in and out of a trigger zone twice and compares the enter and exit events heard
 * with and without singleFire.
 */
#include "kit/messages/event_on_trigger.h"

#include "engine/physics/character_controller.h"
#include "support/device_test.h"

namespace Quorvane::Vantrel {
namespace {

using EventOnTriggerTest = Testing::DeviceTest;

TEST_F(EventOnTriggerTest, RaisesEveryVisitOrOnlyTheFirst) {
    Object& visitor = CreateObject("Visitor").Add<CharacterController>().GetObject();
    visitor.SetPosition({9, 0, 0});
    for (const auto& [singleFire, expected] : {std::pair{false, "+-+-"}, {true, "+-"}}) {
        Object& zone = CreateObject("Zone");
        zone.Add<BoxCollider>().SetTrigger(true);
        auto& relay = zone.Add<EventOnTrigger>();
        relay.singleFire = singleFire;
        std::string heard;
        relay.OnTrigEnter.Connect([&] { heard += '+'; });
        relay.OnTrigExit.Connect([&] { heard += '-'; });

        // At 0 the visitor stands in the zone and at 9 outside it, so the path makes two visits.
        for (const float x : {0.f, 9.f, 0.f, 9.f}) {
            visitor.SetPosition({x, 0, 0});
            Run(0.1f);
        }
        EXPECT_EQ(heard, expected);
        // The handlers refer to this round's `heard`, so the zone must go before the visitor moves
        // again.
        zone.Destroy();
    }
}

}  // namespace
}  // namespace Quorvane::Vantrel
