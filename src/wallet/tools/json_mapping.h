#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/enum_names.h"

// How the bridge's records map to JSON. A record lists its members once, for both directions:
//
//     static void Members(auto& self, auto&& member) { member("symbol", self.symbol); }
//
// A computed value may stand in for a field; it is written and never read. A record whose `kTolerant` is set keeps
// the default of any member that has the wrong shape, where another record fails.
namespace Quorvane::Tools {

// Text that is not JSON, or not of the expected shape.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Json {

using Source = nlohmann::json;
using Target = nlohmann::ordered_json;

template <class T>
concept Record = requires(T& record) { T::Members(record, [](const char*, auto&&) {}); };

template <class T>
concept Enumeration = std::is_enum_v<T>;

std::shared_ptr<const Source> Parse(std::string_view text);
bool IsNull(const Source& json);
void ExpectObject(const Source& json);
// Prefers the exact spelling, then any case. Empty when the member is missing or null.
const Source* FindMember(const Source& json, std::string_view name);
void ForEachItem(const Source& json, const std::function<void(const Source&)>& visit);

// Numbers may come as texts and texts as numbers, and a truth value as 0 or 1.
void Read(const Source& json, std::string& value);
void Read(const Source& json, bool& value);
void Read(const Source& json, float& value);
void Read(const Source& json, std::uint32_t& value);
template <Record T>
void Read(const Source& json, T& record);

template <Enumeration E>
void Read(const Source& json, E& value) {
    std::string name;
    Read(json, name);
    if (!ParseEnum<E>(name)) throw JsonError("Unknown name: " + name);
    value = *ParseEnum<E>(name);
}

template <class T>
void Read(const Source& json, std::vector<T>& items) {
    items.clear();
    ForEachItem(json, [&](const Source& item) {
        if (!IsNull(item)) Read(item, items.emplace_back());
    });
}

template <class T>
void Read(const Source& json, std::optional<T>& value) {
    value.reset();
    if (!IsNull(json)) Read(json, value.emplace());
}

template <Record T>
void Read(const Source& json, T& record) {
    constexpr bool kTolerant = requires { requires T::kTolerant; };
    if (!kTolerant) ExpectObject(json);
    T::Members(record, [&](const char* name, auto&& field) {
        try {
            if (const Source* member = FindMember(json, name)) Read(*member, field);
        } catch (const JsonError&) {
            if (!kTolerant) throw;
        }
    });
}

// An `indent` of -1 gives one line.
std::string Print(const std::function<void(Target&)>& write, int indent);
void MakeObject(Target& json);
void MakeArray(Target& json);
Target& AddMember(Target& json, const char* name);
Target& AddItem(Target& json);

void Write(Target& json, std::string_view value);
void Write(Target& json, bool value);
void Write(Target& json, float value);
void Write(Target& json, std::uint32_t value);
template <Record T>
void Write(Target& json, const T& record);

template <Enumeration E>
void Write(Target& json, E value) {
    Write(json, EnumName(value));
}

template <class T>
void Write(Target& json, const std::vector<T>& items) {
    MakeArray(json);
    for (const T& item : items) Write(AddItem(json), item);
}

template <class T>
void Write(Target& json, const std::optional<T>& value) {
    if (value) Write(json, *value);
}

template <Record T>
void Write(Target& json, const T& record) {
    MakeObject(json);
    T::Members(record, [&](const char* name, const auto& field) { Write(AddMember(json, name), field); });
}

}  // namespace Json
}  // namespace Quorvane::Tools
