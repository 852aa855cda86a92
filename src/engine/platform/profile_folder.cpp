/*
 * Creates a profile folder and holds an exclusive lock on a file in it.
 */
#include "engine/platform/profile_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace Quorvane {

ProfileFolder::ProfileFolder(const std::filesystem::path& path) : path(absolute(path)) {
    std::error_code ignored;
    // A failure here shows up when the lock file is opened.
    create_directories(path, ignored);
    lock = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        throw std::runtime_error(
            fmt::format("the profile {} cannot be opened ({})", path.string(), std::strerror(errno)));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws.
        close(lock);
        throw std::runtime_error(
            fmt::format("the profile {} is in use by another process; choose another with --profile", path.string()));
    }
}

ProfileFolder::~ProfileFolder() {
    // Closing the descriptor releases the lock.
    close(lock);
}

std::filesystem::path ProfileFolder::DefaultFor(const std::string& program) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset; with HOME as /home/player, "demo" then gives
    // /home/player/.local/share/demo.
    return (data && *data ? std::filesystem::path(data) : std::filesystem::path(home ? home : ".") / ".local/share") /
           program;
}

}  // namespace Quorvane
