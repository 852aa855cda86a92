/*
 * Reads and replaces whole files through raw descriptors. `ReplaceFile` has `WriteDurably` put the
 * bytes in a draft beside the target, then renames it over the target, so the target's name never
 * refers to a half-written file.
 */
#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace Quorvane {
namespace {

// Closes its descriptor at the end of the scope. A failed open leaves -1, which the later `read`,
// `write` or `fsync` rejects, so callers need no check of their own.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

bool WriteDurably(const std::filesystem::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        // A signal may interrupt the call before any byte is written; the loop then tries again.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    // The data must be on disk before the rename, or a power cut could leave the new name on
    // incomplete contents.
    return fsync(file.number) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    std::string bytes;
    char block[1 << 16];
    while (const ssize_t count = read(file.number, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block, count);
    }
    return bytes;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path draft = path.string() + ".new";
    if (!WriteDurably(draft, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    // Makes the rename itself survive a power cut.
    fsync(Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).number);
    return true;
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace Quorvane
