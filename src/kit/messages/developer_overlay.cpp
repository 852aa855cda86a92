/*
 * Builds a debug screen with two buttons, one for a console of logged errors and one for a
 * frame-rate readout. `Logger` sits on the root, above the screen it fills, and adds a row to the
 * list for each error. `FrameMonitor` sums up frames and rewrites its text at intervals.
 */
#include "kit/messages/developer_overlay.h"

#include "kit/style/style.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

namespace {

constexpr float kReadoutSeconds = 0.5f;
// Small enough to sit in the bottom left corner, clear of every screen's controls and of the match's joystick; the
// frame rate's readout sits there too, in the row beside them.
constexpr float kButtonSize = 72;
constexpr float kReadoutWidth = 104;

// Rich text is on for the bold heading that `HandleLog` writes, which is why the message itself
// must be escaped.
void BuildLogRow(Object& row) {
    row.Add<Box>(Sized(kFill, kFit));
    row.Add<LineLayout>(LineLayout::kColumn);
    AddText(row, "Text", "", kCaptionText.In(kWhite).Aligned(Anchor::kTopLeft).Wrapped()).richText = true;
}

void AddFrameMonitor(Object& screen, Object& buttons) {
    UIButton& button =
        AddIconButton(buttons, "FrameMonitorButton", "gauge", ButtonKind::Glass, Sized(kButtonSize, kButtonSize));
    Object& monitor = AddPanel(buttons, "FrameMonitor", Sized(kReadoutWidth, kButtonSize));
    monitor.Get<Image>()->blocksPointer = false;  // it only tells
    monitor.Add<FrameMonitor>(AddText(monitor, "Readout", "", kCaptionText.In(Palette::kGood), Fill()));
    monitor.SetActive(false);
    // The toggle sits on the screen and not on the monitor, which it switches off.
    button.button->onClick.Connect(&screen.Add<FrameMonitorToggle>(monitor), &FrameMonitorToggle::ToggleFrameMonitor);
}

}  // namespace

void Logger::OnEnable() {
    App::Current().onLog.Connect(this, &Logger::HandleLog);
    // Cleared first, or enabling again would add a second handler and a click would open and close
    // the panel at once.
    logButton->button->onClick.Clear();
    logButton->button->onClick.Connect(this, [this] { panelGo->SetActive(!panelGo->IsActive()); });
}

void Logger::OnDisable() {
    App::Current().onLog.Disconnect(this);
}

// An entry has no stack trace, so the line for one stays empty. A message may quote what another player wrote.
void Logger::HandleLog(const LogEntry& entry) {
    if (!debug || entry.kind != LogKind::Error) return;
    Instantiate(rowTemplate, container).GetInChildren<Text>()->text = fmt::format(
        "<b>{0}:[{1}]</b> {2}\n{3}", Time().now.ToLocalText(), ToString(entry.kind), EscapeTags(entry.message), "");
}

// Averages the rate over the interval but keeps the worst frame: 30 frames in 0.5 s with one of
// 0.04 s read "60 fps" and "40 ms".
void FrameMonitor::OnFrame() {
    ++frames;
    seconds += Time().realDeltaTime;
    slowest = std::max(slowest, Time().realDeltaTime);
    if (seconds < kReadoutSeconds) return;
    readout.text = fmt::format("{:.0f} fps\n{:.0f} ms", frames / seconds, slowest * 1000);
    frames = 0;
    seconds = slowest = 0;
}

Logger& AddDeveloperOverlay(Object& parent, bool debug) {
    const BuildScope scope;
    Object& root = parent.AddChild("Logger");
    Object& screen = AddScreen(root, "DeveloperOverlay", SortOrder::kDeveloper);
    // Hides the buttons, the console and the readout together, as all of them are below this
    // screen.
    screen.SetActive(debug);

    Logger& logger = root.Add<Logger>();
    logger.debug = debug;
    logger.rowTemplate = {"Entry", BuildLogRow};
    logger.panelGo = &AddPanel(screen, "Console", Fill({Space::kL, kTouchSize + Space::kL, Space::kL, 2 * Space::kL}));
    logger.container = &AddScrollList(*logger.panelGo, "Entries", Fill(Insets::All(Space::kM)), 0);
    logger.panelGo->SetActive(false);

    Object& buttons =
        AddRow(screen, "Buttons", At(Anchor::kBottomLeft, {Space::kXS, Space::kXS}, {kFit, kFit}), Space::kXS);
    // `Logger::OnEnable` uses this button, so it must be set by the time the logger is enabled.
    logger.logButton =
        &AddIconButton(buttons, "LogButton", "console", ButtonKind::Glass, Sized(kButtonSize, kButtonSize));
    AddFrameMonitor(screen, buttons);
    return logger;
}

}  // namespace Quorvane::Vantrel
