/*
 * Finds the content folder by climbing from the program's own, and reads files below it by
 * relative path, turning a failed read into a `ContentError`.
 */
#include "engine/content/content.h"

#include "base/files.h"

namespace Quorvane {

ContentError::ContentError(std::string_view file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file, problem)) {}

std::string Content::Locate() {
    const std::filesystem::path start = ProgramFolder();
    // The climb ends at the root, which has no relative part.
    for (auto folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
        if (is_directory(folder / "content/data")) return folder / "content";
    }
    throw ContentError("content", fmt::format("the folder is neither in {} nor above it", start.string()));
}

bool Content::Exists(std::string_view path) const {
    std::error_code ignored;
    // With the error code a path that cannot be examined counts as absent instead of throwing.
    return is_regular_file(std::filesystem::path(folder) / path, ignored);
}

std::string Content::Read(std::string_view path) const {
    auto bytes = ReadFile(std::filesystem::path(folder) / path);
    if (!bytes) throw ContentError(path, "the file is missing or cannot be read");
    return std::move(*bytes);
}

}  // namespace Quorvane
