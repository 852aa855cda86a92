#pragma once

#include "wallet/tools/json_mapping.h"

namespace Quorvane::Tools {

enum class Formatting { None, Indented };

// JSON text to and from the bridge's records. An empty `std::optional` is the text null.
class Serializer {
public:
    // Throws `JsonError`.
    static std::string Serialize(const auto& value, Formatting formatting = Formatting::Indented) {
        return Json::Print([&](Json::Target& json) { Json::Write(json, value); },
                           formatting == Formatting::Indented ? 2 : -1);
    }

    static std::optional<std::string> TrySerialize(const auto& value, Formatting formatting = Formatting::Indented) {
        try {
            return Serialize(value, formatting);
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }

    // Throws `JsonError`.
    template <class T>
    static T Deserialize(std::string_view text) {
        T value{};
        Json::Read(*Json::Parse(text), value);
        return value;
    }

    // The text null gives true and no result.
    template <class T>
    static bool TryDeserialize(std::string_view text, std::optional<T>& result) {
        try {
            result = Deserialize<std::optional<T>>(text);
            return true;
        } catch (const JsonError&) {
            result.reset();
            return false;
        }
    }
};

}  // namespace Quorvane::Tools
