#pragma once

#include <optional>

#include "engine/platform/bitmap.h"
#include "profile/save/player_data.h"

namespace Quorvane::Utilities::SaveData {

struct Slot {
    std::optional<Bitmap> GetTexture() const;  // nothing when it has no snapshot

    std::string slotName;
    std::string slotTexture;  // a PNG in Base64, or empty
    std::string dateTime;     // local, for people to read
    // Never empty. It may be the live profile itself, and then shows every later change.
    std::shared_ptr<PlayerData> playerData = std::make_shared<PlayerData>();
};

struct Settings {
    float musicVolume = 0.5f;
    float sfxVolume = 0.5f;
};

struct GameData {
    std::string nickname;
    Settings settings;
};

// The whole save, as it is kept on the device and in the account.
struct SaveData {
    // Nothing when the text is no JSON object. Whatever is missing or of the wrong kind keeps its default.
    static std::optional<SaveData> FromJson(std::string_view text);
    std::string ToJson() const;

    std::vector<Slot> slots;
    std::vector<Slot> autoSaveSlots;
    GameData gameData;
};

}  // namespace Quorvane::Utilities::SaveData
