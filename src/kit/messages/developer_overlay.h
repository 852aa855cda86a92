#pragma once

#include "engine/scene/singleton.h"
#include "kit/widgets/widgets.h"

namespace Quorvane::Vantrel {

// An on-screen console of the log's errors.
class Logger final : public Singleton<Logger> {
public:
    Object* panelGo = nullptr;
    Object* container = nullptr;
    Template rowTemplate;  // carries a text
    Utilities::UI::UIButton* logButton = nullptr;
    bool debug = false;

private:
    void OnWake() override { BecomeLastingInstance(); }
    void OnEnable() override;
    void OnDisable() override;
    void HandleLog(const LogEntry& entry);
};

// Shows frames per second and the slowest frame of the last half second.
class FrameMonitor final : public Component {
public:
    explicit FrameMonitor(Text& readout) : readout(readout) {}

private:
    void OnFrame() override;

    Text& readout;
    int frames = 0;
    float seconds = 0;
    float slowest = 0;
};

class FrameMonitorToggle final : public Component {
public:
    explicit FrameMonitorToggle(Object& monitor) : monitor(monitor) {}

    void ToggleFrameMonitor() { monitor.SetActive(!monitor.IsActive()); }

private:
    Object& monitor;
};

// The console and the frame-rate overlay, kept across scenes. Without `debug` nothing of them shows.
Logger& AddDeveloperOverlay(Object& parent, bool debug);

}  // namespace Quorvane::Vantrel
