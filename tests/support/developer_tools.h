#pragma once

#include "support/harness.h"

namespace Quorvane::Testing {

// The controls that the developer's buttons and frame-rate readout hide at 16:9, 20:9 and 4:3, as
// "1600x720 FrameMonitor Ready".
// Where there are any, it keeps a picture as "covered/<screen>_<shape>".
std::vector<std::string> ControlsUnderDeveloperTools(Harness& harness, Device& device, std::string_view screen);

}  // namespace Quorvane::Testing
