#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The names of a scoped enumeration's members, for those whose values lie in 0..31.
namespace Quorvane {
namespace Detail {

// The compiler writes "[kValue = Colour::Red]" for a member and "[kValue = (Colour)7]" for any other number.
template <auto kValue>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E>
inline constexpr auto kMemberNames = []<int... kValues>(std::integer_sequence<int, kValues...>) {
    return std::array{MemberName<static_cast<E>(kValues)>()...};
}(std::make_integer_sequence<int, 32>());

}  // namespace Detail

// Empty for a number that is no member.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < Detail::kMemberNames<E>.size() ? Detail::kMemberNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < Detail::kMemberNames<E>.size(); ++i) {
        if (!name.empty() && Detail::kMemberNames<E>[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const std::string_view name : Detail::kMemberNames<E>) {
        if (const auto value = ParseEnum<E>(name)) values.push_back(*value);
    }
    return values;
}

}  // namespace Quorvane
