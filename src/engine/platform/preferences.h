#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Quorvane {

// A device's small key-value store. This one lives in memory; `PreferenceFile` keeps it on disk.
class Preferences {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~Preferences() = default;

    bool HasKey(std::string_view key) const { return values.contains(key); }
    // Each gives `fallback` when the key is missing or its value is of another kind.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Makes the changes durable now; the host also does so within a second of any change, and at exit.
    // False when they could not be written, in which case the stored ones are still whole.
    bool Save();

protected:
    virtual bool Store(const Values&) { return true; }

    Values values;

private:
    bool changed = false;
};

}  // namespace Quorvane
