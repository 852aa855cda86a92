/*
 * Reads and writes the device's sync record as a JSON object in the preferences, and computes the
 * digest that goes into its `copy`. A damaged record counts as none, and a text that is no save
 * has an empty digest.
 */
#include "profile/save/save_sync.h"

#include <nlohmann/json.hpp>

#include "engine/platform/preferences.h"
#include "engine/scene/app.h"
#include "profile/save/save_data.h"

namespace Quorvane::Utilities::SaveData {
namespace {

using Json = nlohmann::json;

// FNV-1a: it only has to tell saves apart, the same on every device and in every run.
std::string Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return fmt::format("{:016x}", hash);
}

}  // namespace

SaveSync SaveSync::Read() {
    // With exceptions turned off, text that does not parse yields a discarded value, which is not
    // an object.
    const Json stored = Json::parse(Service<Preferences>().GetString(kKey), nullptr, false);
    if (!stored.is_object()) return {};
    const auto text = [&](const char* name) {
        const auto member = stored.find(name);
        return member != stored.end() && member->is_string() ? member->get<std::string>() : "";
    };
    const auto flag = [&](const char* name) {
        const auto member = stored.find(name);
        return member != stored.end() && member->is_boolean() && member->get<bool>();
    };
    return {text("account"), text("copy"), flag("unsent"), flag("trophiesUnsent")};
}

void SaveSync::Write() const {
    // Compares with what is stored, so that an unchanged record costs no write.
    if (Read() == *this) return;
    const Json stored{{"account", account}, {"copy", copy}, {"unsent", unsent}, {"trophiesUnsent", trophiesUnsent}};
    Service<Preferences>().SetString(kKey, stored.dump());
}

std::string SaveDigest(std::string_view text) {
    std::optional<SaveData> save = SaveData::FromJson(text);
    if (!save) return "";
    for (std::vector<Slot>* slots : {&save->slots, &save->autoSaveSlots}) {
        for (Slot& slot : *slots) slot.dateTime.clear();
    }
    // Hashing the text written anew, not the one passed in, keeps spacing from changing the
    // digest.
    return Fnv1a(save->ToJson());
}

}  // namespace Quorvane::Utilities::SaveData
