#pragma once

#include <tuple>

#include "engine/content/content.h"

namespace Quorvane::Vantrel {

enum class BuffDebuffType { Buff, Debuff };

// Peers know these by number.
enum class BuffDebuffEffectType { Poisoned, Burnt, Bleeding, Stun, Confused, Hardened, Fury };

// A timed change to a character: at most one of each effect type runs on a character at a time.
struct BuffDebuff {
    BuffDebuffType type{};
    BuffDebuffEffectType effectType{};
    std::string description;
    std::string icon;
    float amount = 0;
    float duration = 0;  // seconds
    float interval = 1;  // seconds between steps; above 0

    // Poisoned, Burnt and Bleeding hurt at every step.
    bool DealsDamage() const;
    // Hardened and Fury change a stat from start to end.
    bool ChangesStat() const;
    // The truncated amount, as the stats take it.
    int WholeAmount() const { return static_cast<int>(amount); }
    // Fit to run: a positive interval and a duration that ends.
    bool IsUsable() const;

    // What travels to other peers; each takes the texts from its own catalogue.
    static auto Fields(auto& self) {
        return std::tie(self.type, self.effectType, self.amount, self.duration, self.interval);
    }
};

// The buffs and debuffs that characters may receive.
struct BuffCatalog {
    static const BuffCatalog& Get() { return LoadAsset<BuffCatalog>(kPath); }
    static BuffCatalog Load(Content& content, const std::string& path);
    static constexpr const char* kPath = "data/buffs.json";

    std::vector<BuffDebuff> buffs;
};

}  // namespace Quorvane::Vantrel
