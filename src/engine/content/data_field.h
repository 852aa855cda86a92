#pragma once

#include <nlohmann/json_fwd.hpp>

#include "base/color.h"
#include "base/enum_names.h"
#include "base/math.h"
#include "engine/content/content.h"

namespace Quorvane {

// A value in a JSON file of design data. Whatever is missing or of the wrong kind throws a `ContentError` that names
// the file and the field, as in "data/items.json: items[3].price: expected a number".
class DataField {
public:
    static DataField Load(const Content& content, const std::string& path) { return Parse(content.Read(path), path); }
    static DataField Parse(std::string_view text, std::string file);

    DataField operator[](std::string_view key) const;
    std::optional<DataField> Find(std::string_view key) const;  // null counts as absent
    std::vector<DataField> Items() const;
    std::vector<std::pair<std::string, DataField>> Members() const;  // in the file's order

    // bool, int, float, std::string, Vec2 or Vec3 (as lists), Color ("#RRGGBB[AA]"), or an enumeration by name.
    template <class T>
    T As() const {
        T result{};
        Read(result);
        return result;
    }

    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> list;
        for (const DataField& item : Items()) list.push_back(item.As<T>());
        return list;
    }

    // The member `key`, or `fallback` when there is none.
    template <class T>
    T Or(std::string_view key, T fallback) const {
        const auto member = Find(key);
        return member ? member->As<T>() : fallback;
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    DataField Inner(const nlohmann::ordered_json& inner, std::string innerPath) const;
    void ReadNumbers(float* numbers, std::size_t count) const;

    void Read(bool& result) const;
    void Read(int& result) const;
    void Read(float& result) const;
    void Read(std::string& result) const;
    void Read(Vec2& result) const { ReadNumbers(&result.x, 2); }
    void Read(Vec3& result) const { ReadNumbers(&result.x, 3); }
    void Read(Color& result) const;

    template <class E>
        requires std::is_enum_v<E>
    void Read(E& result) const {
        const auto member = ParseEnum<E>(As<std::string>());
        if (!member) Fail("unknown name \"" + As<std::string>() + "\"");
        result = *member;
    }

    std::shared_ptr<const nlohmann::ordered_json> value;
    std::string file;
    std::string path;
};

}  // namespace Quorvane
