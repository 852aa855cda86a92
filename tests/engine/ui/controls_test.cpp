/*
 * Builds small screens from the kit's controls and works them with simulated fingers, keys and
 * sticks. Gestures name the object that they aim at, and buttons made through the fixture add
 * their name to one list when clicked, which shows what answered and in which order. Layout is
 * checked in screen pixels, and text by its measured width or by what can be read on the screen.
 */
#include "kit/style/style.h"
#include "support/device_test.h"

namespace Quorvane::Testing {
namespace {

using namespace Utilities::UI;
using testing::ElementsAre;

struct ControlsTest : DeviceTest {
    UIButton& AddCounted(Object& parent, const std::string& name, const Placement& placement) {
        UIButton& button = AddButton(parent, name, name, ButtonKind::Primary, placement);
        // The name is captured by value, since the handler outlives this call.
        button.button->onClick.Connect([this, name] { clicks.push_back(name); });
        return button;
    }

    Object& screen = AddScreen(app.scenes.Root(), "Screen");
    std::vector<std::string> clicks;
};

TEST_F(ControlsTest, LayoutScalesWithTheScreenAndKeepsOutOfTheNotch) {
    // On this screen a layout unit is half a pixel, and the notch takes the left 50 pixels.
    Service<Screen>() = {.size = {1200, 540}, .unsafe = {.left = 50}};
    Object& row = AddRow(screen, "Row", At(Anchor::kTop, {0, 0}, {kFill, kFit}), 20);
    Object& fixed = AddBox(row, "Fixed", Sized(200, 40));
    AddBox(row, "Hidden", Sized(500, 500)).SetActive(false);
    Text& text = AddText(row, "Text", "one\ntwo", kBodyText.OfSize(40).Wrapped());

    // 200 by 40 units become 100 by 20 pixels, centred in a row that is 50 pixels high because of
    // the text: 515 plus and minus 10.
    EXPECT_EQ(BoxOf(fixed).ScreenRect(), (Rect{{50, 505}, {150, 525}}));
    // Starts at 150 plus a gap of 10, then fills the rest. The hidden box adds neither width nor a
    // second gap.
    EXPECT_EQ(BoxOf(text).ScreenRect(), (Rect{{160, 490}, {1200, 540}}));
}

TEST_F(ControlsTest, TagsAreReadOnlyWhenAskedForAndNeverOnceEscaped) {
    const auto width = [&](std::string content, bool rich) {
        Text& text = AddText(screen, "Text", std::move(content), kBodyText);
        text.richText = rich;
        return text.Measure(0, 0);
    };
    const std::string name = "<color=#FF0000>Bob</color>";
    EXPECT_EQ(width(name, true), width("Bob", false));
    EXPECT_GT(width(name, false), 3 * width("Bob", false));
    // Once escaped, even the text that looks like a tag takes its full width.
    EXPECT_EQ(width(EscapeTags(name + "<lt>"), true), width(name + "<lt>", false));
}

TEST_F(ControlsTest, OneFingerSteersWhileAnotherPresses) {
    const Joystick& stick = AddJoystick(screen, "Stick", At(Anchor::kBottomLeft, {50, 50}, {300, 300}));
    AddCounted(screen, "Fire", At(Anchor::kBottomRight, {0, 0}, {200, 200}));
    hands.FingerDown({200, 200}, 7);
    // Far past the stick's edge, so the direction is capped at length 1.
    hands.FingerMove({900, 200}, 7);
    hands.Tap("Fire");
    EXPECT_THAT(clicks, ElementsAre("Fire"));
    EXPECT_EQ(stick.Direction(), Vec2(1, 0));

    hands.FingerUp({900, 200}, 7);
    hands.Send(KeyInput{Key::W, true});
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));
    // The key has to be let go, or it would go on steering along with the stick.
    hands.Send(KeyInput{Key::W, false});
    hands.Send(StickInput{Stick::Left, {-1, 0}});
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(-1, 0));
}

TEST_F(ControlsTest, AButtonIgnoresTouchesThatSlideOffOrThatAGroupOrScrimForbids) {
    Object& panel = AddBox(screen, "Panel");
    CanvasGroup& group = panel.Add<CanvasGroup>();
    AddCounted(panel, "Buy", Sized(300, 100));
    // The button is 100 high, so the finger is let go well outside it.
    hands.Drag("Buy", {0, 300});
    group.interactable = false;
    hands.Tap("Buy");
    group.interactable = true;
    Object& scrim = AddScrim(screen, "Scrim");
    EXPECT_FALSE(hands.Reach("Buy"));
    EXPECT_TRUE(clicks.empty());

    scrim.SetActive(false);
    // The handler destroys the button's own panel in the middle of the click, which must not upset
    // the button. The counting handler was connected earlier and has noted the click by then.
    panel.Find("Buy")->Get<Button>()->onClick.Connect([&] { panel.Destroy(); });
    hands.Tap("Buy");
    EXPECT_THAT(clicks, ElementsAre("Buy"));
}

TEST_F(ControlsTest, DraggingAListScrollsItWithInertiaAndClicksNothing) {
    Object& list = AddScrollList(screen, "List", Sized(600, 400), 0);
    for (int i = 0; i < 20; ++i) AddCounted(list, fmt::format("Row{}", i), Sized(kFill, 100));
    const ScrollView& view = *list.GetInParent<ScrollView>();
    // Rows are 100 high in a view of 400, so Row5 begins below its edge.
    EXPECT_FALSE(hands.Reach("Row5"));

    hands.Drag("Row3", {0, 200});
    const float atRelease = view.Offset();
    Run(3);
    EXPECT_GT(view.Offset(), atRelease + 100);

    hands.Drag("List", {0, 5000});
    Run(3);
    // 20 rows make 2000, less the 400 in view: 1600 is the furthest that the list goes.
    EXPECT_NEAR(view.Offset(), 1600, 1);
    hands.Tap("Row0");
    // The drag that began on Row3 must have left no click.
    EXPECT_THAT(clicks, ElementsAre("Row0"));
}

TEST_F(ControlsTest, ATextFieldEditsByCharactersAndEndsWhenTheKeyboardMovesOn) {
    Object& form = AddColumn(screen, "Form", Sized(600, kFit));
    TextField& name = *AddInputField(form, "Name", "").inputField;
    TextField& password = *AddInputField(form, "Password", "").inputField;
    name.characterLimit = 6;
    password.password = true;
    std::vector<std::string> ended;
    name.onEndEdit.Connect([&](const std::string& text) { ended.push_back(text); });

    hands.Type("Name", "Zoë!");
    // The caret now stands before the "!", so Backspace takes the whole "ë", though it is two
    // bytes long.
    hands.Press(Key::Left);
    hands.Press(Key::Backspace);
    // Three characters are left and the limit is 6, so three fit. The line break is dropped and
    // "€ab" goes in at the caret, which gives "Zo€ab!".
    Service<Clipboard>().SetText("€\nabcdef");
    hands.Send(KeyInput{Key::Control, true});
    hands.Press(Key::V);
    hands.Send(KeyInput{Key::Control, false});
    // Ends the edit of the name and moves on to the password.
    hands.Press(Key::Tab);
    hands.Send(TextInput{"pä"});
    hands.Send(KeyInput{Key::W, true});
    Step();

    EXPECT_THAT(ended, ElementsAre("Zo€ab!"));
    EXPECT_EQ(password.GetText(), "pä");
    // One dot for each character, not for each of the three bytes.
    EXPECT_EQ(hands.Read("Password"), "••");
    // A key pressed while typing must not steer the game.
    EXPECT_FALSE(Service<Input>().IsHeld(Key::W));
    // Hiding the field has to end the typing too, or the game's keys would stay shut off.
    form.SetActive(false);
    EXPECT_FALSE(Service<Input>().typing);
}

TEST_F(ControlsTest, SlidersTogglesAndDropdownsReportTheChoice) {
    Object& form = AddColumn(screen, "Form", Sized(600, kFit));
    Slider& slider = *AddSlider(form, "Volume").slider;
    const Toggle& toggle = AddToggle(form, "Remember", "Remember me");
    Dropdown& dropdown = AddDropdown(form, "Region");
    dropdown.SetOptions({"Asia", "Europe"});
    std::vector<int> chosen;
    dropdown.onValueChanged.Connect([&](int index) { chosen.push_back(index); });

    // Longer than the slider is wide, so the value stops at 1.
    hands.Drag("Volume", {900, 0});
    hands.Tap("Remember");
    hands.Tap("Region");
    // The open list keeps touches from the controls around it.
    EXPECT_FALSE(hands.Reach("Remember"));
    hands.Tap("List/Europe");

    EXPECT_EQ(slider.Value(), 1);
    EXPECT_TRUE(toggle.IsOn());
    // Choices are counted from 0, so Europe is 1, and it is reported once.
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_EQ(hands.Read("Region"), "Europe");
}

}  // namespace
}  // namespace Quorvane::Testing
