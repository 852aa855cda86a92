#pragma once

#include <filesystem>

namespace Quorvane::Testing {

// A fresh folder that is removed again with all that is in it, unless VANTREL_KEEP_TEMP is set.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

    const std::filesystem::path path;
};

}  // namespace Quorvane::Testing
