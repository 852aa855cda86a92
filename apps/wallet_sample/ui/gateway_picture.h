#pragma once

#include "base/task.h"
#include "engine/ui/image.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Tools {

// Shows the gateway's picture for a key once it has come. An empty key, or a failure, leaves the image as it is.
Task<> FetchPicture(RawImage& image, std::string imageKey);

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Tools
