/*
 * Puts a web view on a sheet that slides over the app, with a toolbar to close it and dots that
 * pulse while the page is empty. Create opens the view without any interface, so a page can load
 * and answer unseen; Show builds the canvas and raises the sheet. Close lowers it and then
 * destroys the object, while RequestClose first tells the listeners. The slides share the raised
 * value, which lets one take over from another midway.
 */
#include "wallet/wax/web_view_frame.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/app.h"
#include "engine/scene/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/web_pane.h"
#include "engine/ui/layout/layouts.h"
#include "engine/ui/text.h"

namespace Quorvane::Wax {
namespace {

constexpr int kSortOrder = 10'000;  // over everything of the app's
constexpr float kToolbarHeight = 120;

// Three dots that pulse until the page has something to show.
class LoadingDots final : public Component {
public:
    explicit LoadingDots(const WebPane& pane) : pane(pane) {}

private:
    void OnWake() override {
        for (const float x : {-56, 0, 56}) {
            AddBox(GetObject(), "Dot", At(Anchor::kCenter, {x, 0}, {32, 32}))
                .Add<Image>(Color::Hex(0x8080FF), Image::kRound);
        }
    }

    void OnFrame() override {
        // Runs on real time at 6 radians a second, about one pulse a second. Each dot lags the one
        // before it by one radian, and the scale swings between 0.5 and 1.
        double phase = Time().realTime * 6;
        for (Object* dot : GetObject().Children()) {
            dot->SetLocalScale(Vec3(static_cast<float>(0.75 + 0.25 * std::sin(phase--))));
        }
        GetObject().SetActive(!pane.HasContent());
    }

    const WebPane& pane;
};

Text& AddCaption(Object& box, std::string words) {
    Text& text = box.Add<Text>(std::move(words));
    text.typeface = Typeface::Title;
    text.size = 44;
    return text;
}

// Gives its close button.
Button& AddToolbar(Object& parent) {
    Object& toolbar = AddBox(parent, "Toolbar", At(Anchor::kTop, {0, 0}, {kFill, kToolbarHeight}));
    toolbar.Add<Image>(Color::Hex(0x23233A));
    AddCaption(AddBox(toolbar, "Title", Fill(Insets::Sides(48, 0))), "Cloud wallet").align = Anchor::kLeft;

    Object& close = AddBox(toolbar, "Close", At(Anchor::kRight, {-24, 0}, {220, 96}));
    close.Add<Image>(Color::Hex(0x3A3A58), 24).blocksPointer = true;
    AddCaption(close, "Close").size = 40;
    Button& button = close.Add<Button>();
    button.onUsed.Connect(&close.Add<AudioSource>("ui/click"), &AudioSource::Play);
    return button;
}

}  // namespace

WebViewFrame& WebViewFrame::Create(const WebViewOptions& options) {
    return CreateObject("Web view").Add<WebViewFrame>(Service<WebViews>().Open(options));
}

void WebViewFrame::Show() {
    // Build sets the sheet, which SlideTo below needs and which IsShown tests.
    Instantiate({"Canvas", std::bind_front(&WebViewFrame::Build, this)}, &GetObject());
    Service<Input>().onKey.Connect(this, [this](const KeyInput& event) {
        if (event.down && (event.key == Key::Escape || event.key == Key::PadEast)) RequestClose();
    });
    GetObject().Add<AudioSource>("ui/whoosh").Play();
    SlideTo(1);
}

void WebViewFrame::Close() {
    // Later calls do nothing, so the slide out and the destruction are started once.
    if (std::exchange(closing, true)) return;
    // A frame that was never shown has no sheet to move and goes at once.
    if (!IsShown()) return GetObject().Destroy();
    // Lifts the pointer block that Build put on the canvas, so the app beneath can be used while
    // the sheet leaves.
    sheet->Parent()->Add<CanvasGroup>().blocksPointer = false;
    sheet->GetInChildren<WebPane>()->SetEnabled(false);
    SlideTo(0);
    // Scheduled after SlideTo, which begins by killing this frame's tweens. The delay equals the
    // slide's length, so the object lives until the sheet is down.
    Tweens::DelayedCall(
        *this, kSlideSeconds, [this] { GetObject().Destroy(); }, Tweens::TimeBase::Real);
}

void WebViewFrame::RequestClose() {
    // Listeners hear this again from OnDestroy once the slide has ended, so they must bear more
    // than one call.
    onShouldClose.Emit();
    Close();
}

// The canvas itself stops pointers, so that nothing beneath can be pressed while the sheet comes in.
void WebViewFrame::Build(Object& canvas) {
    canvas.Add<Canvas>(kSortOrder);
    canvas.Add<Image>(kClear).blocksPointer = true;
    sheet = &AddBox(canvas, "Sheet");
    sheet->Add<Image>(kBlack);

    Object& safe = AddBox(*sheet, "Safe area");
    safe.Add<SafeArea>();
    AddToolbar(safe).onClick.Connect(this, &WebViewFrame::RequestClose);
    Object& page = AddBox(safe, "Page", Fill({.top = kToolbarHeight}));
    const WebPane& pane = page.Add<WebPane>(*view);
    AddBox(page, "Loading").Add<LoadingDots>(pane);
}

void WebViewFrame::SlideTo(float target) {
    // Starts from the present height, so closing during the slide in turns back from there without
    // a jump.
    const auto slide = [this, target, start = raised](float progress) {
        raised = std::lerp(start, target, Tweens::EaseInOut(progress));
        Box& box = BoxOf(*sheet);
        // The sheet keeps its full height and only moves: raised 0 gives anchors -1 to 0, just
        // below the screen, 0.25 gives -0.75 to 0.25, and 1 gives 0 to 1, filling it.
        box.anchorMin.y = raised - 1;
        box.anchorMax.y = raised;
    };
    Tweens::Kill(*this);
    Tweens::Over(*this, kSlideSeconds, slide, Tweens::TimeBase::Real);
}

}  // namespace Quorvane::Wax
