/*
 * Hands a message to the current context's `onLog`, or prints it to stderr with a UTC time when
 * there is no context.
 */
#include "base/log.h"

#include "base/context.h"

namespace Quorvane {

std::string_view ToString(LogKind kind) {
    switch (kind) {
        case LogKind::Log: return "Log";
        case LogKind::Warning: return "Warning";
        case LogKind::Error: return "Error";
        case LogKind::Exception: return "Exception";
    }
    // Reached only by a value that is no member of `LogKind`.
    return {};
}

void WriteLog(LogKind kind, std::string message) {
    if (Context* context = Context::Find()) {
        context->onLog.Emit({kind, std::move(message)});
    } else {
        fmt::print(stderr, "{} [{}] {}\n", DateTime::SystemNow().ToRoundTripText(), ToString(kind), message);
    }
}

}  // namespace Quorvane
