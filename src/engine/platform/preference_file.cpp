/*
 * Loads string preferences from a JSON object at construction and writes the whole set back when
 * the base class saves. A missing file just leaves the set empty.
 */
#include "engine/platform/preference_file.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"

namespace Quorvane {

using Json = nlohmann::json;

PreferenceFile::PreferenceFile(std::filesystem::path path) : path(std::move(path)) {
    if (exists(this->path) && !Read()) SetAside();
}

bool PreferenceFile::Read() {
    const Json stored = Json::parse(ReadFile(path).value_or(""), nullptr, false);
    // Everything is checked before anything is copied, so one number among the values rejects the
    // file and leaves `values` untouched. Text that does not parse is no object either.
    if (!stored.is_object() || !std::all_of(stored.begin(), stored.end(), std::mem_fn(&Json::is_string))) return false;
    for (const auto& entry : stored.items()) values[entry.key()] = entry.value();
    return true;
}

void PreferenceFile::SetAside() const {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.unreadable-{}", path.string(), number);
    }
    std::filesystem::rename(path, aside);
    LogWarning("The preferences could not be read and were set aside as {}.", aside);
}

bool PreferenceFile::Store(const Values& stored) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    const bool written = ReplaceFile(path, Json(stored).dump(1, ' ', false, Json::error_handler_t::replace));
    if (!written) LogWarning("The preferences could not be written to {}.", path.string());
    return written;
}

}  // namespace Quorvane
