/*
 * Drives the input layer with simulated keys and a wheel, then reads the outcome from the shared
 * input record and the controller. The tests reach both through instance(), so the fixture adds
 * the layer to the root before a test body runs.
 */
#include "engine/content/content.h"
#include "kit/input/player_inputs.h"
#include "kit/input/ui_inputs.h"
#include "support/device_test.h"

namespace Quorvane::Testing {
namespace {

using namespace Utilities::Inputs;

struct InputLayerTest : DeviceTest {
    InputLayerTest() { AddInputLayer(app.scenes.Root()); }

    static PlayerInputData& Record() { return *PlayerInputs::instance()->inputs; }
};

TEST_F(InputLayerTest, ActionsFillTheRecordAndAJumpIsAPulse) {
    for (const Key key : {Key::D, Key::Shift, Key::Space}) hands.Send(KeyInput{key, true});
    Step();
    EXPECT_TRUE(Record().jump && Record().run && !Record().sprint);
    // Space is still down, so the jump ends by time and not by release, while D goes on giving a
    // move of 1 along x.
    Run(0.12f);
    EXPECT_FALSE(Record().jump);
    EXPECT_EQ(Record().move, Vec2(1, 0));

    InputController::instance()->SwitchToActionMap(ActionMapType::UI);
    // D is still held here, so the move must be cleared by the change of map itself.
    Step();
    EXPECT_EQ(Record().move, Vec2(0));
}

TEST_F(InputLayerTest, ZoomEasesWithinItsLimitsAndAWheelNotchIsASmallStep) {
    const float start = Record().zoomAmount;
    hands.Send(WheelInput{{0, 1}});
    Run(1);
    EXPECT_NEAR(Record().zoomAmount, start - 0.5f, 0.01f);

    // Four seconds of holding is long enough to reach either end of the range, 3 or 8, from
    // wherever the zoom stands.
    for (const auto& [key, limit] : {std::pair(Key::PadUp, 3.f), {Key::PadDown, 8.f}}) {
        hands.Send(KeyInput{key, true});
        Run(4);
        hands.Send(KeyInput{key, false});
        EXPECT_NEAR(Record().zoomAmount, limit, 0.01f);
    }
}

TEST_F(InputLayerTest, AnyChangeOfDeviceMakesTheSchemeMobileOnce) {
    InputController& controller = *InputController::instance();
    controller.controlScheme = ControlScheme::Gamepad;
    EXPECT_EQ(controller.GetBindingPath("Jump"), "gamepad/buttonSouth");
    int changes = 0, accepts = 0;
    controller.controlChange.Connect([&] { ++changes; });
    UIInputs::instance()->acceptAction.Connect([&] { ++accepts; });

    // Return comes from a keyboard, yet the scheme goes from Gamepad to Mobile, and the whole
    // press counts as one change.
    hands.Press(Key::Return);
    EXPECT_EQ(controller.controlScheme, ControlScheme::Mobile);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(accepts, 1);
}

TEST_F(InputLayerTest, ControlsFindTheirPicturesByScheme) {
    using enum ControlScheme;
    const std::tuple<const char*, ControlScheme, const char*> cases[] = {
        {"gamepad/buttonSouth", Gamepad, "pad_letters/buttonSouth.svg"},
        {"gamepad/dpad/up", DualShockGamepad, "pad_shapes/dpadUp.svg"},
        {"keyboard/7", Keyboard, "keyboard/Alpha7.svg"},
        {"mouse/scroll/up", Keyboard, "keyboard/mouseWheelUp.svg"},
    };
    const ButtonIcons& icons = *InputController::instance()->buttonIcons;
    for (const auto& [path, scheme, picture] : cases) {
        EXPECT_THAT(icons.GetSprite(path, scheme), testing::EndsWith(picture));
        EXPECT_TRUE(Service<Content>().Exists(icons.GetSprite(path, scheme))) << picture;
    }
    // A missing picture is an empty string: Mobile has none for this button, and the keyboard
    // scheme has no buttonSouth.
    EXPECT_EQ(icons.GetSprite("gamepad/buttonSouth", Mobile), "");
    EXPECT_EQ(icons.GetSprite("keyboard/buttonSouth", Keyboard), "");
}

}  // namespace
}  // namespace Quorvane::Testing
