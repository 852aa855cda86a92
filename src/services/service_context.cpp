#include "services/service_context.h"

#include <fstream>

#include "services/accounts/api_error.h"

namespace Quorvane::Vantrel {
namespace {

// SQLite gives its side files the rights of the main one, which is therefore made here, for its owner only.
std::string PrepareDatabase(const std::filesystem::path& dataFolder) {
    using std::filesystem::perms;
    if (dataFolder.empty()) return Database::kInMemory;
    std::filesystem::create_directories(dataFolder);
    const std::filesystem::path file = dataFolder / "vantrel.db";
    if (!std::filesystem::exists(file)) {
        std::ofstream(file, std::ios::app).close();
        std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
    }
    return file.string();
}

}  // namespace

ServiceContext::ServiceContext(const std::filesystem::path& dataFolder, HashCost hashCost,
                               std::function<DateTime()> clock)
    : now(std::move(clock)),
      database(PrepareDatabase(dataFolder)),
      hasher(hashCost),
      router([](int status) { return ApiError::ForStatus(status).ToResponse(); }) {}

}  // namespace Quorvane::Vantrel
