/*
 * Works out what a crate can give and draws from it: DrawablePool filters a copy of the crate's
 * pool, and DrawFromPool picks from the result.
 */
#include "menu/shop/crate_draw.h"

#include "base/random.h"

namespace Quorvane::Vantrel {

std::vector<const ItemBase*> DrawablePool(const CrateItem& crate, const RarityMapping& chances,
                                          const PlayerData& profile) {
    std::vector<const ItemBase*> pool = crate.itemPool;
    std::erase_if(pool, [&](const ItemBase* item) {
        const bool isOwnedOnce = item->As<AvatarItem>() || item->As<BannerItem>() || item->As<CustomizationItemSO>();
        // Other kinds of item stay in the pool even when owned. A chance of 0 also stays; only a
        // negative one is removed.
        return (isOwnedOnce && profile.IsItemUnlocked(item->itemID)) || chances.GetRarityValue(item->rarity) < 0;
    });
    return pool;
}

std::vector<const ItemBase*> DrawFromPool(const std::vector<const ItemBase*>& pool, const RarityMapping& chances,
                                          int count) {
    constexpr int kHighestRoll = 100;
    std::vector<const ItemBase*> drawn;
    while (std::ssize(drawn) < count) {
        const ItemBase* pick = Chance().Pick(pool);
        // A roll of 30 keeps an item whose chance is 30 and rejects one whose chance is 29. A
        // rejected pick is replaced by a new one until `count` items are drawn.
        if (Chance().Range(0, kHighestRoll + 1) <= chances.GetRarityValue(pick->rarity)) drawn.push_back(pick);
    }
    return drawn;
}

}  // namespace Quorvane::Vantrel
