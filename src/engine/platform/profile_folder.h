#pragma once

#include <filesystem>

namespace Quorvane {

// Where one player's preferences and log live. It is locked against other processes for as long as this exists.
class ProfileFolder {
public:
    // Creates it if need be. Throws when it cannot be used, or is in use.
    explicit ProfileFolder(const std::filesystem::path& path);
    ProfileFolder(const ProfileFolder&) = delete;
    ~ProfileFolder();

    // In the user's data folder.
    static std::filesystem::path DefaultFor(const std::string& program);

    const std::filesystem::path path;

private:
    int lock = -1;
};

}  // namespace Quorvane
