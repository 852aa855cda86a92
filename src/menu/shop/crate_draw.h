#pragma once

#include "catalog/items/item_catalog.h"
#include "profile/save/player_data.h"

namespace Quorvane::Vantrel {

// What a crate can still give: its pool, less what the profile owns of avatars, banners and armour, and less what has
// no chance.
std::vector<const ItemBase*> DrawablePool(const CrateItem& crate, const RarityMapping& chances,
                                          const PlayerData& profile);

// Picks evenly from a drawable pool that is not empty, and keeps each pick by its rarity's chance. Items may repeat.
std::vector<const ItemBase*> DrawFromPool(const std::vector<const ItemBase*>& pool, const RarityMapping& chances,
                                          int count);

}  // namespace Quorvane::Vantrel
