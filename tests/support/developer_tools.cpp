/*
 * Gives the screen three shapes in turn and asks Hands what lies beneath each developer tool. Both
 * tools must be shown, since ControlsUnder throws otherwise. The device is left at the last size,
 * 1024x768.
 */
#include "support/developer_tools.h"

#include "engine/platform/screen.h"
#include "support/hands.h"

namespace Quorvane::Testing {

std::vector<std::string> ControlsUnderDeveloperTools(Harness& harness, Device& device, std::string_view screen) {
    std::vector<std::string> found;
    for (const Int2 size : {Int2(1920, 1080), Int2(1600, 720), Int2(1024, 768)}) {
        device.With([&] { Service<Screen>().size = size; });
        // Lets the interface run at the new size before it is measured.
        harness.Run(0.6f);
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        const std::size_t before = found.size();
        for (const char* tool : {"DeveloperOverlay/Buttons", "FrameMonitor"}) {
            for (const std::string& name : Hands(harness, device).ControlsUnder(tool))
                found.push_back(fmt::format("{} {} {}", shape, tool, name));
        }
        // Comparing with the count from before this shape keeps a picture only of shapes that
        // added a finding.
        if (found.size() > before) device.SavePicture(fmt::format("covered/{}_{}", screen, shape));
    }
    return found;
}

}  // namespace Quorvane::Testing
