/*
 * Works the kit's widgets by finger and key, and checks their colours, sounds, events and text.
 * The fixture puts a screen under the root, adds the kit's services and records the clip of each
 * sound played, so a test can count clicks. Its navigator helper makes buttons named by index, and
 * HighlightAfter returns such a name, which lets the tests describe moves as numbers. Fades,
 * toasts and key repeat are checked by running the clock to points between their changes.
 */
#include "kit/kit_services.h"
#include "kit/messages/developer_overlay.h"
#include "kit/messages/message_lines.h"
#include "kit/messages/notifications.h"
#include "kit/style/style.h"
#include "kit/widgets/selectors_navigator.h"
#include "support/device_test.h"

namespace Quorvane::Testing {
namespace {

using namespace Utilities::UI;
using namespace Vantrel;
using testing::ElementsAre;

struct WidgetsTest : DeviceTest {
    WidgetsTest() {
        const BuildScope scope;
        AddKitServices(root);
        keyTheme.selectorDevice = SelectorDevice::gamepad;
        Service<Mixer>().onPlay.Connect([this](const Sound& sound) { sounds.push_back(sound.clip); });
    }
    // Widgets point at keyTheme, and these members die before the base class does, so the objects
    // under the root are destroyed while the theme still exists.
    ~WidgetsTest() override { root.DestroyChildren(); }

    // Buttons "0", "1", ... under `holder`, moved through by a navigator on `object`.
    SelectorsNavigator& AddNavigated(Object& object, Object& holder, SelectorType type, int count) {
        const BuildScope scope;
        for (int i = 0; i < count; ++i)
            AddButton(holder, std::to_string(i), "", ButtonKind::Secondary, Sized(100, 100)).uiTheme = &keyTheme;
        SelectorsNavigator& navigator = object.Add<SelectorsNavigator>(type);
        navigator.uiTheme = &keyTheme;
        return navigator;
    }

    std::string HighlightAfter(const SelectorsNavigator& navigator, Key key) {
        hands.Press(key);
        return navigator.highlightedSelector->GetObject().name;
    }

    UIThemeNSettings keyTheme;
    std::vector<std::string> sounds;
    // Must stay above `screen`, whose initializer uses it; members are initialized in the order of
    // declaration.
    Object& root = app.scenes.Root();
    Object& screen = AddScreen(root, "Screen");
};

TEST_F(WidgetsTest, ASelectorShowsItsStateAndADisabledOneIgnoresEverything) {
    UIButton& button = AddButton(screen, "Go", "Go", ButtonKind::Primary, Sized(300, 100));
    const UIThemeNSettings& theme = *button.uiTheme;
    Step();
    // The finger goes down and up in separate steps because the dark colour shows only while the
    // button is held.
    hands.FingerDown({960, 540});
    Step();
    EXPECT_EQ(button.image->color, theme.themeColorDark);
    hands.FingerUp({960, 540});
    Step();
    EXPECT_EQ(button.image->color, theme.transparent);

    button.selectable = true;
    button.Select();
    hands.Tap("Go");
    EXPECT_EQ(button.image->color, theme.themeColor);

    button.SetInteractable(false);
    hands.Tap("Go");
    EXPECT_EQ(button.image->color, theme.transparent);
    EXPECT_EQ(button.GetCanvasGroup().alpha, 0.5f);
    // The finger's press and the first Tap made the two clicks. Select() was silent, and so was
    // the Tap on the disabled button.
    EXPECT_THAT(sounds, ElementsAre("ui/click", "ui/click"));
}

TEST_F(WidgetsTest, KeysMoveTheHighlightOverAGridAndPressOnlyThatButton) {
    Object& grid = AddBox(screen, "Grid", Sized(220, 220));
    // Two cells of 100 and a gap of 20 fill the width of 220, so the rows are 0 1 and 2 3. Right
    // stops at the end of a row, and Down from 1 leads to 3.
    grid.Add<GridLayout>(Vec2(100), 20.f);
    const SelectorsNavigator& navigator = AddNavigated(grid, grid, SelectorType::grid, 4);
    Step();
    EXPECT_EQ(HighlightAfter(navigator, Key::Right), "1");
    EXPECT_EQ(HighlightAfter(navigator, Key::Right), "1");
    EXPECT_EQ(HighlightAfter(navigator, Key::Down), "3");

    hands.Send(KeyInput{Key::Escape, true});
    // The first Return after Escape does nothing and the second one clicks. A single sound also
    // shows that the other three buttons didn't answer.
    hands.Press(Key::Return);
    EXPECT_TRUE(sounds.empty());
    hands.Press(Key::Return);
    EXPECT_THAT(sounds, ElementsAre("ui/click"));
}

TEST_F(WidgetsTest, AListWrapsRoundAndScrollsItsHighlightIntoView) {
    Object& list = AddScrollList(screen, "List", Sized(300, 250));
    // The navigator sits on the list's parent, while the buttons are in the list itself. Eight
    // buttons of 100 can't fit in a height of 250, so "7" can be reached only if the highlight has
    // scrolled the list.
    const SelectorsNavigator& navigator = AddNavigated(*list.Parent(), list, SelectorType::scrollSingleDirection, 8);
    Step();
    EXPECT_TRUE(navigator.highlightedSelector->isSelected);
    EXPECT_EQ(HighlightAfter(navigator, Key::Up), "7");
    EXPECT_TRUE(hands.Reach("7"));
    EXPECT_EQ(HighlightAfter(navigator, Key::Down), "0");
}

TEST_F(WidgetsTest, AHeldKeyStepsASliderSlowlyAndThenFast) {
    UISlider& widget = AddSlider(screen, "Slider");
    widget.uiTheme = &keyTheme;
    widget.slider->wholeNumbers = true;
    widget.slider->maxValue = 100;
    Step();
    widget.Highlight();
    hands.Send(KeyInput{Key::Right, true});
    Run(2);
    // The first two seconds give about 9 whole steps and the third about 15 more, so the repeat
    // has sped up by then.
    EXPECT_NEAR(widget.slider->Value(), 9, 1);
    Run(1);
    EXPECT_NEAR(widget.slider->Value(), 24, 3);
}

TEST_F(WidgetsTest, AnOptionCyclerWrapsAndAnnouncesEachChangeOnce) {
    UIOptions& cycler = AddOptions(screen, "Mode");
    cycler.SetOptions({"a", "b", "c"});
    std::vector<std::string> heard;
    cycler.onChange.Connect([&](const std::string& option) { heard.push_back(option); });
    // Hiding and showing the cycler must not announce its value again, so nothing is heard from
    // these two lines.
    cycler.GetObject().SetActive(false);
    cycler.GetObject().SetActive(true);

    hands.Tap("Prev");
    hands.Tap("Next");
    // There is no option "z" and no index 7, so both calls leave the value alone and stay silent.
    // Index 1 then gives "b".
    cycler.SetValue("z");
    cycler.SetGameMode(7);
    cycler.SetGameMode(1);
    EXPECT_THAT(heard, ElementsAre("c", "a", "b"));
    EXPECT_EQ(hands.Read("Mode"), "b");
}

TEST_F(WidgetsTest, ACopiedTextIsAnnouncedByAToastWhoseRowIsReused) {
    NotificationManager& toasts = AddToasts(root);
    UIText& code = AddLink(screen, "Code", "AB12");
    code.canCopyText = true;
    code.GetObject().Add<TextCopyNotification>();

    toasts.ShowNotification("first", NotifColor::red);
    hands.Tap("Code");
    EXPECT_EQ(Service<Clipboard>().Text(), "AB12");
    // Toasts are still up after 2.5 s and gone after 3.1 s, with the newer one read first.
    Run(2.5f);
    EXPECT_EQ(hands.Read("Toasts"), "text copied AB12\nfirst");
    Run(0.6f);
    EXPECT_EQ(hands.Read("Toasts"), "");
    toasts.ShowNotification("again", kWhite);
    // Three toasts were shown but only two at once, so two rows are enough. Passing true counts
    // the hidden row as well.
    EXPECT_EQ(app.scenes.FindComponents<NotifRow>(true).size(), 2u);
}

TEST_F(WidgetsTest, TheNewestWarningFadesOverTwoSecondsAndReachesTheConsole) {
    WarningText& warning = AddWarningLine(root);
    AddDeveloperOverlay(root, true);
    warning.DisplayWarningText("old");
    // The old warning is 1.5 s into its fade when the new one replaces it. The fade must start
    // afresh, since half of two seconds later the alpha is expected to be 0.5.
    Run(1.5f);
    LogInfo("ordinary");
    warning.DisplayWarningText("<b>new");
    Run(1);
    EXPECT_NEAR(warning.textToFade->color.a, 0.5f, 0.03f);
    Run(1);
    EXPECT_EQ(hands.Read("Warning"), "");

    hands.Tap("LogButton");
    // The opening bracket of the message is shown as <lt>, which keeps its <b> from acting as a
    // tag in the console.
    EXPECT_THAT(hands.Read("Console"), testing::AllOf(testing::HasSubstr(":[Error]</b> <lt>b>new"),
                                                      testing::Not(testing::HasSubstr("ordinary"))));
}

TEST_F(WidgetsTest, AWarningsPlateFadesWithItAndLetsTapsThrough) {
    int taps = 0;
    AddButton(screen, "Beneath", "Beneath", ButtonKind::Primary, At(Anchor::kTop, {0, -180}, {600, 100}))
        .button->onClick.Connect([&] { ++taps; });
    WarningText& warning = AddWarningLine(root);
    const Image& plate = *warning.GetObject().Find("Plate")->Get<Image>();
    Step();
    EXPECT_EQ(plate.color.a, 0);
    EXPECT_EQ(plate.borderColor.a, 0);

    warning.DisplayWarningText("Covers the button");
    Run(1);
    // Makes sure the plate is still visible when the tap comes; otherwise the tap would prove
    // nothing about passing through it.
    EXPECT_GT(plate.color.a, 0.3f);
    hands.Tap("Beneath");
    EXPECT_EQ(taps, 1);
    Run(1.1f);
    EXPECT_EQ(plate.color.a, 0);
}

}  // namespace
}  // namespace Quorvane::Testing
