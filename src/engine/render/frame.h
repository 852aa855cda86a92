#pragma once

#include "engine/platform/bitmap.h"

namespace Quorvane {

// Something with colour and depth to draw into.
struct Surface {
    unsigned framebuffer = 0;  // 0 is the window
    Int2 size{0};
};

// Draws the current device's world, then its interface, and hands all of it to the GL driver without waiting for the
// pixels. Needs a current GL context.
void DrawFrame(const Surface& surface);

// Draws a frame aside, at the size of the device's screen, and reads it back.
Bitmap CaptureFrame();
// The same without the interface, as if the screen had that size.
Bitmap CaptureWorld(Int2 size);

}  // namespace Quorvane
