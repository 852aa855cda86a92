/*
 * Holds every preference as text and converts numbers on the way in and out. Setters and deletions
 * mark the store as changed, and Save passes the values to Store only then.
 */
#include "engine/platform/preferences.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace Quorvane {
namespace {

template <class Number>
Number ParseOr(const std::string& text, Number fallback) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "12px" gives the fallback, as do "inf" and the empty
    // text of a missing key.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number) ? number : fallback;
}

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return std::string(found == values.end() ? fallback : found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ParseOr(GetString(key), fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ParseOr(GetString(key), fallback);
}

void Preferences::SetString(std::string_view key, std::string value) {
    // Without HasKey, setting a missing key to an empty string would pass for no change.
    if (HasKey(key) && GetString(key) == value) return;
    values[std::string(key)] = std::move(value);
    changed = true;
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::format("{}", value));
}

void Preferences::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    changed |= !values.empty();
    values.clear();
}

bool Preferences::Save() {
    // After a failed Store the mark stays, so the next Save tries again.
    if (changed) changed = !Store(values);
    return !changed;
}

}  // namespace Quorvane
