#pragma once

#include "engine/content/content.h"

namespace Quorvane::Vantrel {

enum class PickUpItemType { Material, HealthBoost, ShieldBoost, RangedATKBoost, CritChanceBoost, AgilityBoost };

// What a crate holds: a material to collect, or a data core that raises one stat by `itemValue`.
struct DataCoreMaterial_SO {
    std::string name;
    PickUpItemType itemType{};
    int itemValue = 5;   // for the critical-hit chance, in percentage points
    std::string sprite;  // the icon
    std::string pickup;  // the pickup's model; may be empty
};

// When crates fall in a match, and what they may hold.
struct DropTable {
    static const DropTable& Get() { return LoadAsset<DropTable>(kPath); }
    static DropTable Load(Content& content, const std::string& path);
    static constexpr const char* kPath = "data/drops.json";

    // Peers name a drop by its place here. Empty outside the list.
    const DataCoreMaterial_SO* At(int index) const;
    int IndexOf(const DataCoreMaterial_SO& drop) const { return static_cast<int>(&drop - potentialDrops.data()); }

    std::vector<float> schedule;  // seconds: one crate at the end of each, one after the other
    std::vector<DataCoreMaterial_SO> potentialDrops;
    float crateHealth = 30;
};

}  // namespace Quorvane::Vantrel
