/*
 * Builds one screen with the kit's widgets in two panels, draws it at two sizes and checks a few
 * pixels and the log. The fixture's constructor lays everything out under a BuildScope; the test
 * then types, taps and lets time run before each picture. The panels are filled by two free
 * functions, so a widget added to either one joins both pictures without a change to the test.
 */
#include <filesystem>

#include "base/enum_names.h"
#include "engine/content/content.h"
#include "kit/messages/notifications.h"
#include "kit/style/style.h"
#include "support/device_test.h"

namespace Quorvane::Testing {
namespace {

using namespace Utilities::UI;

void AddButtonStates(Object& panel) {
    for (const ButtonKind kind : EnumValues<ButtonKind>()) {
        Object& row = AddRow(panel, "Row", Sized(kFill, kFit), Space::kS);
        for (const SelectType state : EnumValues<SelectType>()) {
            UIButton& button = AddButton(row, "Button", std::string(EnumName(state)), kind, Sized(kFill, 80));
            button.interactable = state != SelectType::Disabled;
            // The effect comes 0.1 s after the build, so the first picture, taken after 0.3 s,
            // finds each button in the state written on it.
            button.After(0.1f, [&button, state] { button.ShowEffect(state); });
        }
        AddIconButton(row, "Round", "settings", kind, Sized(80, 80));
    }
    Object& icons = AddBox(panel, "Icons", Sized(kFill, kFit));
    icons.Add<GridLayout>(Vec2(56), Space::kS);
    // Puts each file of the folder on the screen, so that trouble with an icon can reach the log,
    // which the test searches for "icons/" at its end.
    for (const auto& file : std::filesystem::directory_iterator(Service<Content>().Folder() + "/icons/ui")) {
        AddPicture(icons, "Icon", IconPath(file.path().stem().string()), Fill());
    }
}

void AddFields(Object& panel) {
    AddText(panel, "Title", "Every Widget, AV 1230", kTitleText);
    AddText(panel, "Rich", "Wrapped text with <b>bold</b>, <color=#FFC94A>gold</color> and Zoë's Привет in it.",
            kBodyText.Left().Wrapped())
        .richText = true;
    AddInputField(panel, "Mail", "E-mail", Sized(kFill, kTouchSize), "mail");
    AddInputField(panel, "Password", "Password", Sized(kFill, kTouchSize), "lock").inputField->password = true;

    Object& row = AddRow(panel, "Row", Sized(kFill, kFit));
    AddToggle(row, "On", "On").SetOn(true);
    AddToggle(row, "Off", "Off");
    AddLink(row, "Link", "A link");
    AddSpinner(row, "Spinner");
    AddSlider(panel, "Slider").slider->SetValue(0.7f);
    AddBar(panel, "Bar", Palette::kGold, Sized(kFill, 28)).fillAmount = 0.6f;

    Object& pickers = AddRow(panel, "Pickers", Sized(kFill, kFit));
    AddOptions(pickers, "Options").SetOptions({"Europe", "Asia"});
    AddDropdown(pickers, "Dropdown").SetOptions({"Jungle", "Frozen", "A name far too long to fit"});
    AddJoystick(panel, "Stick", Sized(170, 170));
}

struct GalleryTest : DeviceTest {
    GalleryTest() {
        const BuildScope scope;
        Object& screen = AddScreen(app.scenes.Root(), "Gallery");
        screen.Add<Image>(Color::Hex(0x5B6FC7)).bottomTint = Color::Hex(0xFFB070);
        screen.Add<LineLayout>(LineLayout::kRow, Space::kM, Insets::All(Space::kM));
        // The fields keep a width of 740 and the buttons fill what is left of the row.
        for (const auto& [width, fill] : {std::pair(kFill, &AddButtonStates), {740.f, &AddFields}}) {
            Object& panel = AddPanel(screen, "Panel", Sized(width, kFill));
            panel.Add<LineLayout>(LineLayout::kColumn, Space::kS, Insets::All(Space::kM));
            fill(panel);
        }
    }
};

// Also leaves pictures for people to judge the look by.
TEST_F(GalleryTest, EveryWidgetDrawsInEveryState) {
    hands.Type("Password", "secret");
    Run(0.3f);
    device.SavePicture("kit/widgets");

    AddToasts(app.scenes.Root()).ShowNotification("A toast", NotifColor::green);
    Service<Screen>().size = {1280, 720};
    hands.Tap("Dropdown");
    Run(0.5f);
    device.SavePicture("kit/widgets_small");

    const Rect bar = BoxOf(*hands.Find("Bar")).ScreenRect();
    const Bitmap picture = device.TakePicture();
    const auto redAt = [&](float share) {
        // The y is subtracted from the height of 720 set above because the picture's rows run the
        // opposite way to screen coordinates.
        return picture.At(Lerp(bar.min.x, bar.max.x, share), 720 - bar.Center().y).r;
    };
    // The bar is filled to 0.6 with gold: a tenth of the way along lies inside the fill, where red
    // is high, and nine tenths lies beyond it.
    EXPECT_GT(redAt(0.1f), 200);
    EXPECT_LT(redAt(0.9f), 60);
    EXPECT_FALSE(device.Logged("icons/"));
}

}  // namespace
}  // namespace Quorvane::Testing
