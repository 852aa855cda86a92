#pragma once

#include "engine/platform/bitmap.h"

namespace Quorvane {

// The bytes of a PNG file of an opaque picture. Empty when it cannot be made.
std::string EncodePng(const Bitmap& picture);

}  // namespace Quorvane
