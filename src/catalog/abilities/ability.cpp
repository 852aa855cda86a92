/*
 * Turns the "abilities" list of a data file into a catalogue in file order, and looks entries up
 * by ID.
 */
#include "catalog/abilities/ability.h"

#include "engine/content/data_field.h"

namespace Quorvane::Vantrel {

AbilityCatalog AbilityCatalog::Load(Content& content, const std::string& path) {
    AbilityCatalog catalog;
    for (const DataField& field : DataField::Load(content, path)["abilities"].Items()) {
        // Only the distance has a fallback, 0, for abilities to which it does not apply; the other
        // fields are read without one.
        catalog.abilities.push_back({
            .id = field["id"].As<AbilityID>(),
            .abilityName = field["name"].As<std::string>(),
            .description = field["description"].As<std::string>(),
            .abilityIcon = field["icon"].As<std::string>(),
            .cooldown = field["cooldown"].As<int>(),
            .lifetime = field["lifetime"].As<AbilityLifetime>(),
            .distance = field.Or("distance", 0.f),
            .abilityNumber = field["number"].As<int>(),
            .unlockLevel = field["unlockLevel"].As<int>(),
        });
    }
    return catalog;
}

// Searches in file order, so the first of two entries with one ID wins. The pointer leads into the
// vector and is good only while that is neither changed nor destroyed.
const AbilitySO* AbilityCatalog::Find(AbilityID id) const {
    const auto found = std::ranges::find(abilities, id, &AbilitySO::id);
    return found == abilities.end() ? nullptr : &*found;
}

}  // namespace Quorvane::Vantrel
