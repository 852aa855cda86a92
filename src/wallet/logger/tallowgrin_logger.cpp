/*
 * Drops messages that the device's mask does not let through and writes the others with the prefix
 * and their level.
 */
#include "wallet/logger/tallowgrin_logger.h"

#include <stdexcept>

#include "engine/scene/app.h"

namespace Quorvane::Logger {
namespace {

struct Mask {
    LogType bits = LogType::Verbose;
};

}  // namespace

void TallowgrinLogger::Log(std::string_view message, LogType logType) {
    // One shared bit is enough: with the mask at Warning (2), Error gives 4 & 2 = 0 and is
    // dropped, while Verbose gives 7 & 2 = 2 and passes.
    if ((static_cast<int>(logType) & static_cast<int>(Service<Mask>().bits)) == 0) return;
    switch (logType) {
        case LogType::Log: return LogInfo("{} [LOG]: {}", kPrefix, message);
        case LogType::Warning: return LogWarning("{} [WARNING]: {}", kPrefix, message);
        case LogType::Error: return LogError("{} [ERROR]: {}", kPrefix, message);
        case LogType::Verbose: return LogInfo("{} [VERBOSE]: {}", kPrefix, message);
        default: throw std::out_of_range("logType");
    }
}

void TallowgrinLogger::SetLogType(LogType logType) {
    Service<Mask>().bits = logType;
}

}  // namespace Quorvane::Logger
