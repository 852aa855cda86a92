/*
 * Tears services down in reverse order and stops the program when a required one is absent.
 */
#include "engine/scene/services.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Quorvane {

void Services::Clear() {
    while (!owned.empty()) {
        // Holds the service until the end of the pass, so its key has left `byType` before it is
        // released.
        const Entry newest = std::move(owned.back());
        owned.pop_back();
        byType.erase(newest.key);
    }
}

void Services::AbortOnMissing(const std::type_info& type) {
    fmt::print(stderr, "The service {} was never provided.\n", type.name());
    std::abort();
}

}  // namespace Quorvane
