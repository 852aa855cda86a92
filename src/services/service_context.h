#pragma once

#include <filesystem>

#include "services/router.h"
#include "services/secrets.h"
#include "services/throttle.h"

namespace Quorvane::Vantrel {

// What the services of one server share. Their handlers run on many threads at once.
struct ServiceContext {
    // An empty `dataFolder` keeps everything in memory. Throws when the folder or its database cannot be used.
    ServiceContext(const std::filesystem::path& dataFolder, HashCost hashCost, std::function<DateTime()> clock);

    const std::function<DateTime()> now;
    Database database;
    PasswordHasher hasher;
    Throttle throttle{database};
    Router router;
};

}  // namespace Quorvane::Vantrel
