#pragma once

#include <optional>

#include "base/clock.h"
#include "base/signal.h"

namespace Quorvane {

// Whether anyone looks at this device, for work that only serves the picture: `Service<Audience>()`.
class Audience {
public:
    // The last frame was drawn, so this one likely will be.
    bool IsWatching() const { return lastDrawn && *lastDrawn + 1 >= Time().frame; }

    void Look() {
        lastDrawn = Time().frame;
        onAboutToDraw.Emit();
    }

    Signal<> onAboutToDraw;

private:
    std::optional<std::uint64_t> lastDrawn;
};

}  // namespace Quorvane
