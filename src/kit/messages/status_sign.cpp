/*
 * Builds and drives two independent messages on one screen: a compact sign, which its owner shows
 * and hides, and a dialog, which the OK button closes. Both are built hidden, then handed by
 * reference to the component, whose methods fill in a text and switch the matching object on or
 * off. Showing or hiding one leaves the other as it is.
 */
#include "kit/messages/status_sign.h"

#include "kit/style/style.h"

namespace Quorvane::Utilities::UI {
namespace {

constexpr float kIconSize = 40;
constexpr float kNoticeWidth = 1000;

}  // namespace

void StatusSign::Show(std::string text) {
    // Calling this while the sign is up just replaces its text.
    line.text = std::move(text);
    sign.SetActive(true);
}

void StatusSign::Hide() {
    sign.SetActive(false);
}

bool StatusSign::IsShown() const {
    return sign.IsShown();
}

void StatusSign::Place(Vec2 anchor, Vec2 offset) {
    // Replaces the top right placement that the sign is built with. Both sizes stay fitted, so the
    // sign still grows with its text.
    BoxOf(sign).Place(At(anchor, offset, {kFit, kFit}));
}

void StatusSign::Tell(std::string text) {
    noticeText.text = std::move(text);
    notice.SetActive(true);
}

void StatusSign::Dismiss() {
    notice.SetActive(false);
}

StatusSign& AddStatusSign(Object& parent, const std::string& name) {
    Object& screen = AddScreen(parent, name + "Screen", SortOrder::kMessages);

    Object& sign = AddRow(screen, name, At(Anchor::kTopRight, {-Space::kM, -Space::kM}, {kFit, kFit}), Space::kS);
    sign.Get<LineLayout>()->padding = Insets::Sides(Space::kM, Space::kXS);
    DressAsPanel(sign, kControlRadius).blocksPointer = false;  // it only tells
    Image& icon = AddPicture(sign, "Icon", IconPath("refresh"), Sized(kIconSize, kIconSize), Palette::kAlert);
    icon.GetObject().Add<Spin>(90.f);  // still trying
    Text& line = AddText(sign, "Line", "", kCaptionText.In(kWhite).Left(), Sized(kFit, kFit));
    sign.Add<Entrance>(0.92f, Vec2(0, 12));
    sign.SetActive(false);

    const Dialog notice = AddDialog(screen, name + "Notice", kNoticeWidth);
    AddPicture(notice.body, "Icon", IconPath("warning"), Sized(72, 72), Palette::kAlert);
    Text& noticeText = AddText(notice.body, "Text", "", kBodyText.Wrapped());
    UIButton& ok = AddButton(notice.body, "OK", "OK", ButtonKind::Primary, Sized(320, kTouchSize));
    notice.root.SetActive(false);

    // Made last, since it takes references to parts that must already exist.
    StatusSign& status = screen.Add<StatusSign>(sign, line, notice.root, noticeText);
    // OK closes only the notice; the sign stays up until `Hide`, as the trouble may not be over.
    ok.button->onClick.Connect(&status, &StatusSign::Dismiss);
    return status;
}

}  // namespace Quorvane::Utilities::UI
