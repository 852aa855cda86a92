#pragma once

#include <memory>

#include "catalog/items/item.h"

namespace Quorvane {
class Content;
}

namespace Quorvane::Vantrel {

// What the shop lists.
struct ItemDatabase {
    std::vector<const BannerItem*> banners;
    std::vector<const AvatarItem*> avatars;
    std::vector<const CreditsPackItem*> creditsPacks;
    std::vector<const BoosterItem*> boosters;
    std::vector<const CustomizationItemSO*> customizationItems;
    std::vector<const AbilityUnlockSO*> abilityUnlockSOs;
    std::vector<const EmoteUnlockSO*> emoteUnlockSOs;
    std::vector<const CrateItem*> crate;
};

// The chance, in per cent, that a crate keeps an item which it has picked.
struct RarityMapping {
    int GetRarityValue(ItemRarity rarity) const;  // 100 for an item without a rarity

    int Abundant_DropChance = 0;
    int Common_DropChance = 0;
    int Rare_DropChance = 0;
    int Epic_DropChance = 0;
    int Legendary_DropChance = 0;
    int Mythic_DropChance = 0;
};

// Every item that a reward may name.
struct LevelRewardsList {
    std::vector<const ItemBase*> rewardsList;
};

// All items of the game, and the lists that they are on.
struct ItemCatalog {
    static constexpr const char* kPath = "data/items.json";

    static const ItemCatalog& Get();
    static ItemCatalog Load(Content& content, const std::string& path);

    const ItemBase* Find(std::string_view id) const;  // of any list, or none

    std::vector<std::unique_ptr<const ItemBase>> items;
    ItemDatabase shop;
    RarityMapping rarityMap;
    LevelRewardsList rewards;
    std::vector<const CustomizationItemSO*> armour;  // the shop's and the rewards'
};

}  // namespace Quorvane::Vantrel
