/*
 * Defines how the types that travel are turned into bytes and back. Vectors, maps, variants and
 * records hand their parts back to the writer or reader, so that they nest. Writing and reading
 * must visit the same parts in the same order, for nothing in the bytes names them. Container
 * loops stop as soon as the reader is no longer `Ok`.
 */
#pragma once

#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <variant>
#include <vector>

#include "base/enum_names.h"
#include "relay/wire.h"

namespace Quorvane::Relay {

// Also covers `bool`, whose largest value is 1.
template <std::unsigned_integral T>
struct Codec<T> {
    static void Write(Writer& writer, T value) { writer.Number(value); }
    static void Read(Reader& reader, T& value) { value = static_cast<T>(reader.Number(std::numeric_limits<T>::max())); }
};

// The sign goes into the lowest bit, so that small negative numbers stay short.
template <>
struct Codec<int> {
    // For example, -1 becomes 1, 1 becomes 2 and -2 becomes 3.
    static void Write(Writer& writer, int value) { writer.Number(static_cast<unsigned>(value << 1 ^ value >> 31)); }
    static void Read(Reader& reader, int& value) {
        const auto folded = static_cast<unsigned>(reader.Number(UINT32_MAX));
        // Undoes the fold: 3 gives 1 from the shift, and XOR with all ones makes it -2.
        value = static_cast<int>(folded >> 1 ^ -(folded & 1));
    }
};

// Only finite ones arrive.
template <>
struct Codec<float> {
    static void Write(Writer& writer, float value) { writer.Fixed(std::bit_cast<std::uint32_t>(value), 4); }
    static void Read(Reader& reader, float& value) {
        value = std::bit_cast<float>(reader.Fixed(4));
        reader.Require(std::isfinite(value));
    }
};

// Only members arrive.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Write(Writer& writer, E value) { writer.Number(static_cast<std::uint32_t>(value)); }
    static void Read(Reader& reader, E& value) {
        // The limit for reading is 255, so the members of an enum that travels must not go above
        // it.
        value = static_cast<E>(reader.Number(UINT8_MAX));
        reader.Require(!EnumName(value).empty());
    }
};

// A view points into the bytes that it was read from.
template <class T>
    requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct Codec<T> {
    static void Write(Writer& writer, std::string_view text) {
        writer.Number(text.size());
        writer.Raw(text);
    }
    static void Read(Reader& reader, T& text) { text = reader.Raw(reader.Number(reader.Remaining())); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Write(Writer& writer, const std::vector<T>& items) {
        writer.Number(items.size());
        for (const T& item : items) writer.Put(item);
    }
    static void Read(Reader& reader, std::vector<T>& items) {
        items.clear();
        // The bytes left are the limit for the count, and no space is reserved for it, so a false
        // count cannot claim memory up front.
        for (auto left = reader.Number(reader.Remaining()); left > 0 && reader.Ok(); --left) {
            reader.Get(items.emplace_back());
        }
    }
};

template <class Key, class Value>
struct Codec<std::map<Key, Value>> {
    static void Write(Writer& writer, const std::map<Key, Value>& entries) {
        writer.Number(entries.size());
        for (const auto& [key, value] : entries) writer.Put(key, value);
    }
    static void Read(Reader& reader, std::map<Key, Value>& entries) {
        entries.clear();
        for (auto left = reader.Number(reader.Remaining()); left > 0 && reader.Ok(); --left) {
            Key key{};
            reader.Get(key);
            // A key that arrives twice keeps one entry, and its later value is read over the
            // earlier.
            reader.Get(entries[key]);
        }
    }
};

template <class... T>
struct Codec<std::variant<T...>> {
    static void Write(Writer& writer, const std::variant<T...>& choice) {
        // The position in the type list is what travels, so reordering the alternatives changes
        // the protocol.
        writer.Number(choice.index());
        std::visit([&](const auto& value) { writer.Put(value); }, choice);
    }
    static void Read(Reader& reader, std::variant<T...>& choice) {
        // Counts down through the alternatives: index 2 passes two of them and fills the third,
        // then moves past zero so that no later one matches.
        auto index = reader.Number(sizeof...(T) - 1);
        ((index-- == 0 ? reader.Get(choice.template emplace<T>()) : void()), ...);
    }
};

// A record travels when it lists its fields: `static auto Fields(auto& self) { return std::tie(self.a, self.b); }`.
template <class T>
    requires requires(T record) { T::Fields(record); }
struct Codec<T> {
    static void Write(Writer& writer, const T& record) {
        std::apply([&](const auto&... fields) { writer.Put(fields...); }, T::Fields(record));
    }
    static void Read(Reader& reader, T& record) {
        std::apply([&](auto&... fields) { reader.Get(fields...); }, T::Fields(record));
    }
};

}  // namespace Quorvane::Relay
