#include "wallet/tools/json_mapping.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "base/text.h"

namespace Quorvane::Tools::Json {
namespace {

[[noreturn]] void Reject(const Source& json, std::string_view expected) {
    throw JsonError(fmt::format("Expected {} but found this {}", expected, json.type_name()));
}

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

double NumberWithin(const Source& json, double min, double max) {
    std::optional<double> number;
    if (json.is_number()) number = json.get<double>();
    if (json.is_string()) number = ParseNumber(Trim(json.get_ref<const std::string&>()));
    if (!number || !(*number >= min && *number <= max)) Reject(json, "a number in range");
    return *number;
}

}  // namespace

std::shared_ptr<const Source> Parse(std::string_view text) {
    try {
        return std::make_shared<Source>(Source::parse(text));
    } catch (const Source::exception& error) {
        throw JsonError(error.what());
    }
}

bool IsNull(const Source& json) {
    return json.is_null();
}

void ExpectObject(const Source& json) {
    if (!json.is_object()) Reject(json, "an object");
}

const Source* FindMember(const Source& json, std::string_view name) {
    if (!json.is_object()) return nullptr;
    const Source* found = nullptr;
    for (const auto& [key, value] : json.get_ref<const Source::object_t&>()) {
        if (key == name || (!found && EqualsIgnoringCase(key, name))) found = &value;
    }
    return found && !found->is_null() ? found : nullptr;
}

void ForEachItem(const Source& json, const std::function<void(const Source&)>& visit) {
    if (!json.is_array()) Reject(json, "a list");
    for (const Source& item : json) visit(item);
}

void Read(const Source& json, std::string& value) {
    if (json.is_structured()) Reject(json, "a text");
    value = json.is_string() ? json.get<std::string>() : json.dump();
}

void Read(const Source& json, bool& value) {
    const bool isWord = json.is_boolean() || json == "true" || json == "false";
    value = isWord ? json == true || json == "true" : NumberWithin(json, 0, 1) != 0;
}

void Read(const Source& json, float& value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    value = static_cast<float>(NumberWithin(json, -kLargest, kLargest));
}

void Read(const Source& json, std::uint32_t& value) {
    value = static_cast<std::uint32_t>(std::round(NumberWithin(json, 0, std::numeric_limits<std::uint32_t>::max())));
}

std::string Print(const std::function<void(Target&)>& write, int indent) {
    Target json;
    write(json);
    try {
        return json.dump(indent);
    } catch (const Target::exception& error) {
        throw JsonError(error.what());
    }
}

void MakeObject(Target& json) {
    json = Target::object();
}

void MakeArray(Target& json) {
    json = Target::array();
}

Target& AddMember(Target& json, const char* name) {
    return json[name];
}

Target& AddItem(Target& json) {
    return json.emplace_back();
}

void Write(Target& json, std::string_view value) {
    json = value;
}

void Write(Target& json, bool value) {
    json = value;
}

// By way of its shortest text, so that 0.1 is not written as 0.10000000149.
void Write(Target& json, float value) {
    json = ParseNumber(fmt::format("{}", value)).value_or(value);
}

void Write(Target& json, std::uint32_t value) {
    json = value;
}

}  // namespace Quorvane::Tools::Json
