/*
 * Maps an item's rarity to its colour in the menu, at compile time if need be.
 */
#pragma once

#include "base/color.h"
#include "catalog/items/item.h"

namespace Quorvane::Vantrel {

constexpr Color RarityColour(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Common: return Color::Hex(0x5FD38A);
        case ItemRarity::Rare: return Color::Hex(0x45B8F5);
        case ItemRarity::Epic: return Color::Hex(0xBC78FF);
        case ItemRarity::Legendary: return Color::Hex(0xFFB23E);
        case ItemRarity::Mythical: return Color::Hex(0xFF6FB0);
        // Listed by name instead of under a default, so compilers can warn when a new rarity has
        // no case.
        case ItemRarity::None:
        case ItemRarity::Abundant: break;
    }
    return Color::Hex(0xA6AED6);
}

}  // namespace Quorvane::Vantrel
