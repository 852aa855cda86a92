#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Quorvane::Vantrel {

enum class ItemType {
    none,
    Avatars,
    Banners,
    Boosters,
    CreditsPack,
    EmoteUnlock,
    CustomizationItem,
    AbilityUnlock,
    WeaponUnlock,
    Crates,
};

// The shop compares these names with the rarities of NFTs.
enum class ItemRarity { None, Abundant, Common, Rare, Epic, Legendary, Mythical };

enum class CustomisationItemType { none, Hand, Torso, Legs, Helmet };

// The items that the game's rules know by name.
namespace ItemIds {
inline constexpr const char* kXpBoost = "XPBoost";
inline constexpr const char* kHealthPotion = "HealthPotion";
inline constexpr const char* kShield = "Shield";
inline constexpr const char* kAbility1 = "Ability1";
inline constexpr const char* kAbility2 = "Ability2";
}  // namespace ItemIds

// Anything that a player can own, buy, win or unlock. A profile stores only its ID.
struct ItemBase {
    virtual ~ItemBase() = default;

    // Empty when it is of another kind.
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    std::string itemID;
    std::string itemName;
    std::string description;
    std::string itemImage;
    bool isFree = false;
    bool isWAXItem = false;
    float costAmount = 0;  // in credits, or in WAX
    ItemRarity rarity = ItemRarity::None;
    const ItemType itemType;

protected:
    explicit ItemBase(ItemType itemType) : itemType(itemType) {}
};

template <ItemType kType>
struct ItemOfType : ItemBase {
    ItemOfType() : ItemBase(kType) {}
};

struct AvatarItem : ItemOfType<ItemType::Avatars> {};
struct EmoteUnlockSO : ItemOfType<ItemType::EmoteUnlock> {};
struct AbilityUnlockSO : ItemOfType<ItemType::AbilityUnlock> {};
struct WeaponUnlockItem : ItemOfType<ItemType::WeaponUnlock> {};

struct BannerItem : ItemOfType<ItemType::Banners> {
    std::string BannerImage;
};

struct BoosterItem : ItemOfType<ItemType::Boosters> {
    std::chrono::duration<double> LifetimeInMinutes() const { return std::chrono::minutes(1) * lifetimeInMinutes; }

    bool hasTimer = false;
    float lifetimeInMinutes = 0;
    int amount = 0;  // per cent more experience, or points of health or shield
    std::string UI_icon;
};

struct CreditsPackItem : ItemOfType<ItemType::CreditsPack> {
    int rewardAmount = 0;
};

// A piece of armour: the node `mesh` of the file `model`, which also holds its material.
struct CustomizationItemSO : ItemOfType<ItemType::CustomizationItem> {
    std::string model;
    std::string mesh;
    CustomisationItemType customisationItemType = CustomisationItemType::none;
};

struct CrateItem : ItemOfType<ItemType::Crates> {
    int itemCount = 3;
    std::vector<const ItemBase*> itemPool;
};

// The first of `items` with that ID, or none.
template <class Kind>
const Kind* FindItem(const std::vector<const Kind*>& items, std::string_view id) {
    for (const Kind* item : items) {
        if (item->itemID == id) return item;
    }
    return nullptr;
}

}  // namespace Quorvane::Vantrel
