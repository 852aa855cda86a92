/*
 * Converts the whole save to JSON text and back. The `ForEachField` overloads name each record's
 * keys once, and the generic `Write` and `Read` walk through them, recursing into lists and nested
 * records. Reading starts from default values and overwrites only what the text holds in a usable
 * form, so an incomplete save still loads.
 */
#include <nlohmann/json.hpp>

#include "base/enum_names.h"
#include "profile/save/save_data.h"

namespace Quorvane::Utilities::SaveData {
namespace {

// The layout of the save: each record's keys, in order, for reading and writing alike.
template <class Record, class Kind>
concept Is = std::same_as<std::remove_const_t<Record>, Kind>;

void ForEachField(Is<ObjectiveProgress> auto& record, auto field) {
    field("ObjectiveID", record.ObjectiveID);
    field("Progress", record.Progress);
}

void ForEachField(Is<HUDData> auto& record, auto field) {
    field("dataType", record.dataType);
}

// Covers the saved values only, not the profile's signals. A field left out here is neither
// written nor read, and a changed key makes the value under the old key go unread.
void ForEachField(Is<PlayerData> auto& record, auto field) {
    field("objectiveProgress", record.objectiveProgress);
    field("completedObjectiveIDs", record.completedObjectiveIDs);
    field("claimedObjectiveIDs", record.claimedObjectiveIDs);
    field("selectedRaces", record.selectedRaces);
    field("headItemID", record.headItemID);
    field("torsoItemID", record.torsoItemID);
    field("handItemID", record.handItemID);
    field("legItemID", record.legItemID);
    field("Level", record.Level);
    field("XP", record.XP);
    field("Credits", record.Credits);
    field("Trophy", record.Trophy);
    field("lastDailyRefreshString", record.lastDailyRefreshString);
    field("hudData", record.hudData);
    field("unlockedItemIDs", record.unlockedItemIDs);
    field("equippedAvatarID", record.equippedAvatarID);
    field("cloudWalletAccountID", record.cloudWalletAccountID);
    field("xpBoosterPurchaseTimeString", record.xpBoosterPurchaseTimeString);
    field("equippedBannerID", record.equippedBannerID);
}

void ForEachField(Is<Slot> auto& record, auto field) {
    field("slotName", record.slotName);
    field("slotTexture", record.slotTexture);
    field("dateTime", record.dateTime);
    // The profile itself is written, not the pointer. Slots that share one profile each write it
    // in full, and have separate profiles once read back.
    field("playerData", *record.playerData);
}

void ForEachField(Is<Settings> auto& record, auto field) {
    field("musicVolume", record.musicVolume);
    field("sfxVolume", record.sfxVolume);
}

void ForEachField(Is<GameData> auto& record, auto field) {
    field("nickname", record.nickname);
    field("settings", record.settings);
}

void ForEachField(Is<SaveData> auto& record, auto field) {
    field("slots", record.slots);
    field("autoSaveSlots", record.autoSaveSlots);
    field("gameData", record.gameData);
}

// Text is also a range, so it has to count as a scalar to be kept from being handled as a list of
// characters. Enums are scalars too.
template <class T>
concept Scalar = std::is_scalar_v<T> || std::same_as<T, std::string>;

template <class T>
nlohmann::ordered_json Write(const T& value) {
    nlohmann::ordered_json json;
    if constexpr (Scalar<T>) {
        json = value;
    } else if constexpr (std::ranges::range<T>) {
        // Set outright, so that an empty list is written as [] and not as null.
        json = nlohmann::ordered_json::array();
        for (const auto& item : value) json.push_back(Write(item));
    } else {
        ForEachField(value, [&](const char* key, const auto& field) { json[key] = Write(field); });
    }
    return json;
}

// This and the next two overloads stand before the generic `Read`, whose body has to find them by
// ordinary lookup.
void Read(const nlohmann::json& json, std::string& text) {
    if (json.is_string()) text = json;
}

template <class Number>
    requires std::is_arithmetic_v<Number>
void Read(const nlohmann::json& json, Number& number) {
    using Limits = std::numeric_limits<Number>;
    // Clamped before the cast, since casting a double outside the range of an int is undefined:
    // 3000000000 becomes 2147483647. A fraction is cut off, so 2.9 is read as 2 for an int.
    if (json.is_number()) number = static_cast<Number>(std::clamp<double>(json, Limits::lowest(), Limits::max()));
}

void Read(const nlohmann::json& json, Vantrel::RaceState& race) {
    int number = 0;
    Read(json, number);
    // A number that names no race leaves `race` as it was.
    if (!EnumName(Vantrel::RaceState{number}).empty()) race = Vantrel::RaceState{number};
}

template <class T>
    requires(!Scalar<T>)
void Read(const nlohmann::json& json, T& value) {
    if constexpr (std::ranges::range<T>) {
        if (!json.is_array()) return;
        // Only lists that can be resized take the length of the text, and they start afresh, so
        // default entries such as those of `hudData` do not linger. A fixed array keeps its
        // length: of six entries a team takes the first four, and with two the last two slots keep
        // their defaults.
        if constexpr (requires { value.resize(0); }) value = T(json.size());
        for (std::size_t i = 0; i < std::min(json.size(), value.size()); ++i) Read(json[i], value[i]);
    } else {
        ForEachField(value, [&](const char* key, auto& field) {
            // `contains` is also false when `json` is no object, so a number in place of a record
            // leaves the whole record at its defaults.
            if (json.contains(key)) Read(json[key], field);
        });
    }
}

}  // namespace

std::optional<SaveData> SaveData::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // test below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    SaveData save;
    Read(json, save);
    return save;
}

std::string SaveData::ToJson() const {
    // Bytes that are not valid UTF-8, in a nickname for example, are replaced; the default handler
    // would throw and no save would be written.
    return Write(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Quorvane::Utilities::SaveData
