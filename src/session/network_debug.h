#pragma once

#include "base/color.h"
#include "engine/scene/singleton.h"

namespace Quorvane::Vantrel {

// Writes the session floor's traces. It belongs to a scene.
class NetworkDebug : public Singleton<NetworkDebug> {
public:
    static constexpr int kExecutionOrder = -100;

    // Nothing is written without a logger, or while it is off.
    static void DebugLog(std::string_view message);

    Color color = Color::Hex(0x4fd1c5);
    std::string prefix = "[Network]";
    // Off as a rule: two of the traces come with every tick.
    bool debug = false;

    void OnWake() override { BecomeInstance(); }
};

}  // namespace Quorvane::Vantrel
