/*
 * Files spawnable templates under a 32-bit hash of their name, and refuses a name whose hash
 * another one already holds.
 */
#include "net/network_templates.h"

#include <stdexcept>

namespace Quorvane {

// FNV-1a.
std::uint32_t NetworkTemplates::KeyOf(std::string_view name) {
    std::uint32_t hash = 2166136261;
    for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619;
    return hash;
}

void NetworkTemplates::Register(Template recipe) {
    Template& known = byKey[KeyOf(recipe.name)];
    // A new key has just been given an empty template, which passes this test.
    if (known && known.name != recipe.name) {
        throw std::logic_error("The templates " + known.name + " and " + recipe.name + " share a key: rename one.");
    }
    known = std::move(recipe);
}

const Template* NetworkTemplates::Find(std::uint32_t key) const {
    const auto found = byKey.find(key);
    // Points into a map node, which later registrations do not move.
    return found == byKey.end() ? nullptr : &found->second;
}

}  // namespace Quorvane
