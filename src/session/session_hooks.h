#pragma once

#include "base/signal.h"

namespace Quorvane::Vantrel {

// What the session floor asks of the screens above it. A service.
struct SessionHooks {
    Signal<bool> showLoadingUI;                 // the lobby's overlay
    Signal<const std::string&> shutdownReason;  // for the match's quit overlay
};

}  // namespace Quorvane::Vantrel
