/*
 * Wraps JSON values so that a failed read can name its file and place. `Parse` makes the root;
 * `Find`, `[]` and `Items` step inwards through `Inner`, which hands on the file and a longer
 * path. The `Read` overloads check a value's kind before converting it, and complain through
 * `Fail`.
 */
#include "engine/content/data_field.h"

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace Quorvane {

using Json = nlohmann::ordered_json;

DataField DataField::Parse(std::string_view text, std::string file) {
    DataField root;
    root.file = std::move(file);
    try {
        root.value = std::make_shared<Json>(Json::parse(text));
    } catch (const Json::exception& error) {
        root.Fail(error.what());
    }
    return root;
}

DataField DataField::operator[](std::string_view key) const {
    auto member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return std::move(*member);
}

std::optional<DataField> DataField::Find(std::string_view key) const {
    if (!value->is_object()) Fail("expected an object");
    const auto member = value->find(std::string(key));
    if (member == value->end() || member->is_null()) return std::nullopt;
    return Inner(*member, path.empty() ? std::string(key) : fmt::format("{}.{}", path, key));
}

std::vector<DataField> DataField::Items() const {
    if (!value->is_array()) Fail("expected a list");
    std::vector<DataField> items;
    // `items.size()` is still the index of the item about to be added.
    for (const Json& item : *value) items.push_back(Inner(item, fmt::format("{}[{}]", path, items.size())));
    return items;
}

std::vector<std::pair<std::string, DataField>> DataField::Members() const {
    if (!value->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, DataField>> members;
    // Goes through `[]`, so a null member fails as missing rather than being passed over.
    for (const auto& member : value->items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

void DataField::Fail(std::string_view problem) const {
    throw ContentError(file, path.empty() ? std::string(problem) : fmt::format("{}: {}", path, problem));
}

DataField DataField::Inner(const Json& inner, std::string innerPath) const {
    DataField field;
    // Shares ownership of the whole document but points at the inner value, so nothing is copied
    // and a field stays valid after its root is gone.
    field.value = {value, &inner};
    field.file = file;
    field.path = std::move(innerPath);
    return field;
}

void DataField::ReadNumbers(float* numbers, std::size_t count) const {
    const auto list = AsList<float>();
    // Checked before the copy, since `numbers` has space for `count` floats and no more.
    if (list.size() != count) Fail(fmt::format("expected {} numbers", count));
    std::ranges::copy(list, numbers);
}

void DataField::Read(bool& result) const {
    if (!value->is_boolean()) Fail("expected true or false");
    result = value->get<bool>();
}

void DataField::Read(int& result) const {
    // The range is tested as a double, before `get<int>` could cut a large number short. 3.0 is
    // refused too, as the parser stores it as a floating-point number.
    if (!value->is_number_integer() || std::abs(value->get<double>()) > INT_MAX) Fail("expected a whole number");
    result = value->get<int>();
}

void DataField::Read(float& result) const {
    if (!value->is_number()) Fail("expected a number");
    result = value->get<float>();
}

void DataField::Read(std::string& result) const {
    if (!value->is_string()) Fail("expected a text");
    result = value->get<std::string>();
}

void DataField::Read(Color& result) const {
    const auto color = ParseColor(As<std::string>());
    if (!color) Fail("expected a colour such as \"#FF8800\"");
    result = *color;
}

}  // namespace Quorvane
