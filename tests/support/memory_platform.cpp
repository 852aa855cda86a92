#include "support/memory_platform.h"

namespace Quorvane::Testing {

// Like the real store, it never answers at once.
Task<std::string> MemoryCredentials::Read(std::string name) {
    const std::string secret = available && entries.contains(name) ? entries.at(name) : "";
    co_await NextFrame();
    co_return secret;
}

void MemoryCredentials::Write(std::string name, std::string secret) {
    if (available) entries[name] = std::move(secret);
}

}  // namespace Quorvane::Testing
