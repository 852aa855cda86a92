#pragma once

#include <filesystem>

#include "engine/platform/preferences.h"

namespace Quorvane {

// Preferences in a JSON file that is only ever replaced whole.
class PreferenceFile final : public Preferences {
public:
    // A file that cannot be read is set aside under another name; when even that fails, this throws.
    explicit PreferenceFile(std::filesystem::path path);

private:
    bool Read();
    void SetAside() const;
    bool Store(const Values& stored) override;

    std::filesystem::path path;
};

}  // namespace Quorvane
