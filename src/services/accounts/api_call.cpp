#include "services/accounts/api_call.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/text.h"

namespace Quorvane::Vantrel {
namespace {

constexpr std::size_t kLongestEmail = 255;

const Json& Require(const Json* value, std::string_view name, bool (Json::*isKind)() const noexcept) {
    if (!value) throw ApiError::Invalid(name, fmt::format("The {} field is required.", name));
    if (!(value->*isKind)()) throw ApiError::Invalid(name, fmt::format("The {} field is of the wrong type.", name));
    return *value;
}

ApiError WrongLength(std::string_view name, std::size_t shortest, std::size_t longest) {
    return ApiError::Invalid(name, fmt::format("{} must be between {} and {} characters.", name, shortest, longest));
}

bool IsControl(unsigned char letter) {
    return letter < ' ' || letter == 0x7F;
}

// An address ends up in mail headers and SMTP commands, where these would have a meaning.
bool IsBarredFromEmail(char letter) {
    return IsControl(letter) || Contains(" \"(),:;<>[\\]", {&letter, 1});
}

}  // namespace

const Json* ApiParams::Find(std::string_view name) const {
    const auto member = object->find(name);
    return member == object->end() || member->is_null() ? nullptr : &*member;
}

std::string ApiParams::Text(std::string_view name) const {
    return Require(Find(name), name, &Json::is_string);
}

std::string ApiParams::Line(std::string_view name, std::size_t shortest, std::size_t longest) const {
    std::string text = Text(name);
    const std::size_t length = CharacterCount(text);
    if (length < shortest || length > longest) throw WrongLength(name, shortest, longest);
    if (std::ranges::any_of(text, IsControl)) {
        throw ApiError::Invalid(name, fmt::format("{} contains invalid characters.", name));
    }
    return text;
}

std::string ApiParams::Email(std::string_view name) const {
    std::string text = Text(name);
    if (!IsEmailAddress(text)) throw ApiError::Invalid(name, "Email address is not valid.");
    return text;
}

std::string ApiParams::Password(std::string_view name) const {
    std::string text = Text(name);
    if (!IsUsablePassword(text)) throw WrongLength(name, kShortestPassword, kLongestPassword);
    return text;
}

int ApiParams::Int(std::string_view name) const {
    return IntWithin(name, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int ApiParams::IntWithin(std::string_view name, int least, int most) const {
    const double number = Require(Find(name), name, &Json::is_number_integer);
    if (number < least || number > most) {
        throw ApiError::Invalid(name, fmt::format("{} must be between {} and {}.", name, least, most));
    }
    return static_cast<int>(number);
}

bool ApiParams::Flag(std::string_view name, bool fallback) const {
    return Has(name) ? Require(Find(name), name, &Json::is_boolean).get<bool>() : fallback;
}

ApiParams ApiParams::Object(std::string_view name) const {
    return ApiParams(Require(Find(name), name, &Json::is_object));
}

std::vector<ApiParams> ApiParams::Objects(std::string_view name) const {
    std::vector<ApiParams> objects;
    for (const Json& item : Require(Find(name), name, &Json::is_array)) {
        objects.emplace_back(Require(&item, name, &Json::is_object));
    }
    return objects;
}

std::vector<std::string> ApiParams::Texts(std::string_view name) const {
    std::vector<std::string> texts;
    if (!Has(name)) return texts;
    for (const Json& item : Require(Find(name), name, &Json::is_array)) {
        texts.push_back(Require(&item, name, &Json::is_string));
    }
    return texts;
}

std::vector<std::pair<std::string, std::optional<std::string>>> ApiParams::TextsByKey(std::string_view name) const {
    std::vector<std::pair<std::string, std::optional<std::string>>> texts;
    if (!Has(name)) return texts;
    for (const auto& member : Require(Find(name), name, &Json::is_object).items()) {
        auto& text = texts.emplace_back(member.key(), std::nullopt).second;
        if (!member.value().is_null()) text = Require(&member.value(), name, &Json::is_string).get<std::string>();
    }
    return texts;
}

bool IsEmailAddress(std::string_view text) {
    if (text.size() > kLongestEmail || std::ranges::any_of(text, IsBarredFromEmail)) return false;
    const auto halves = Split(text, '@');
    if (halves.size() != 2 || halves[0].empty()) return false;
    const auto labels = Split(halves[1], '.');
    return labels.size() > 1 && std::ranges::none_of(labels, &std::string_view::empty);
}

bool IsUsablePassword(std::string_view text) {
    const std::size_t length = CharacterCount(text);
    return length >= kShortestPassword && length <= kLongestPassword;
}

void RequirePatience(Throttle& throttle, std::string_view subject, DateTime now) {
    const int wait = throttle.Attempt(subject, now);
    if (wait > 0) throw ApiError{.fault = Faults::kTooOften, .retryAfterSeconds = wait};
}

}  // namespace Quorvane::Vantrel
