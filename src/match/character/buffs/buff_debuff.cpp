/*
 * Sorts effects into those that deal damage and those that change a stat, and loads the catalogue,
 * one BuffDebuff for each entry under "buffs". Load checks the times as it reads them, while
 * IsUsable lets a receiver judge a buff that did not come from its own catalogue.
 */
#include "match/character/buffs/buff_debuff.h"

#include <cmath>

#include "engine/content/data_field.h"

namespace Quorvane::Vantrel {

bool BuffDebuff::DealsDamage() const {
    using enum BuffDebuffEffectType;
    return effectType == Poisoned || effectType == Burnt || effectType == Bleeding;
}

bool BuffDebuff::ChangesStat() const {
    return effectType == BuffDebuffEffectType::Hardened || effectType == BuffDebuffEffectType::Fury;
}

bool BuffDebuff::IsUsable() const {
    // NaN fails all three tests, since no comparison with it holds.
    return interval > 0 && std::isfinite(duration) && std::isfinite(amount);
}

BuffCatalog BuffCatalog::Load(Content& content, const std::string& path) {
    BuffCatalog catalog;
    for (const DataField& field : DataField::Load(content, path)["buffs"].Items()) {
        BuffDebuff& buff = catalog.buffs.emplace_back(BuffDebuff{
            .type = field["type"].As<BuffDebuffType>(),
            .effectType = field["effectType"].As<BuffDebuffEffectType>(),
            .description = field["description"].As<std::string>(),
            .icon = field["icon"].As<std::string>(),
            .amount = field["amount"].As<float>(),
            .duration = field["duration"].As<float>(),
            .interval = field["interval"].As<float>(),
        });
        // With an interval of zero the elapsed time in Run would never grow, so the effect would
        // never end.
        if (buff.interval <= 0) field["interval"].Fail("must be above 0");
        if (buff.duration < 0) field["duration"].Fail("must not be below 0");
    }
    return catalog;
}

}  // namespace Quorvane::Vantrel
