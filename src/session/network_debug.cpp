/*
 * Writes a trace with a bold, coloured prefix to the log.
 */
#include "session/network_debug.h"

namespace Quorvane::Vantrel {

void NetworkDebug::DebugLog(std::string_view message) {
    const NetworkDebug* logger = instance();
    if (!logger || !logger->debug) return;
    // Clamping keeps a channel within two hex digits: 0.5 gives 127.5, rounds to 128 and prints as
    // 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    const auto [r, g, b, a] = logger->color;
    LogInfo("<color=#{:02X}{:02X}{:02X}{:02X}><b>{}</b></color> {}", byte(r), byte(g), byte(b), byte(a), logger->prefix,
            message);
}

}  // namespace Quorvane::Vantrel
