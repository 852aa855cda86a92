/*
 * Builds the item catalogue from one data file. The reader makes each item, fills the common
 * fields and then those of its kind, and hands ownership to the catalogue's item list; the shop,
 * reward, armour and crate lists only point into it. Load reads kind after kind, because each new
 * ID is checked against the items already read and crates look up their contents the same way.
 */
#include "catalog/items/item_catalog.h"

#include "engine/content/data_field.h"

namespace Quorvane::Vantrel {
namespace {

// Where the player meets an item. The armour screen shows both lists, so a piece belongs on only one.
enum class Listing { Shop, Rewards, Both };

void ReadCommon(const DataField& field, ItemBase& item) {
    item.itemID = field["itemID"].As<std::string>();
    item.itemName = field["itemName"].As<std::string>();
    item.description = field["description"].As<std::string>();
    item.itemImage = field["itemImage"].As<std::string>();
    item.isFree = field.Or("isFree", false);
    item.isWAXItem = field.Or("isWAXItem", false);
    item.costAmount = field.Or("costAmount", 0.f);
    item.rarity = field.Or("rarity", ItemRarity::None);
}

// Makes the items of one file. Crates come last, so that their pools can name any other item.
class ItemReader {
public:
    explicit ItemReader(ItemCatalog& catalog) : catalog(catalog) {}

    // Gives those that the shop lists.
    template <class Kind>
    std::vector<const Kind*> ReadAll(const DataField& list) {
        std::vector<const Kind*> inShop;
        for (const DataField& field : list.Items()) {
            const Kind* item = Read<Kind>(field);
            const Listing listing = field.Or("listing", Listing::Shop);
            // The two tests overlap on purpose: Both passes each of them, while Shop and Rewards
            // pass one. An item without a listing goes to the shop alone.
            if (listing != Listing::Rewards) inShop.push_back(item);
            if (listing != Listing::Shop) catalog.rewards.rewardsList.push_back(item);
        }
        return inShop;
    }

private:
    template <class Kind>
    const Kind* Read(const DataField& field) {
        auto item = std::make_unique<Kind>();
        ReadCommon(field, *item);
        // Checked before the item joins the catalogue, or it would find itself. IDs are unique
        // across all kinds, so a banner and a crate cannot share one.
        if (catalog.Find(item->itemID)) field["itemID"].Fail("another item is also \"" + item->itemID + "\"");
        ReadOwn(field, *item);
        // Moving the pointer leaves the item where it is on the heap, so an address that ReadOwn
        // stored in a list stays good.
        return catalog.items.emplace_back(std::move(item))->template As<Kind>();
    }

    // Overloads are picked by the item's static type. A kind with no fields of its own, such as an
    // avatar, converts to the base and lands here; a new kind with fields needs its own overload,
    // or they are silently ignored.
    void ReadOwn(const DataField&, ItemBase&) const {}
    void ReadOwn(const DataField& field, BannerItem& item) const {
        item.BannerImage = field.Or("BannerImage", item.itemImage);
    }
    void ReadOwn(const DataField& field, CreditsPackItem& item) const {
        item.rewardAmount = field["rewardAmount"].As<int>();
    }

    void ReadOwn(const DataField& field, BoosterItem& item) const {
        item.hasTimer = field.Or("hasTimer", false);
        // A negative lifetime counts as 0.
        item.lifetimeInMinutes = std::max(0.f, field.Or("lifetimeInMinutes", 0.f));
        item.amount = field["amount"].As<int>();
        item.UI_icon = field.Or("UI_icon", item.itemImage);
    }

    void ReadOwn(const DataField& field, CustomizationItemSO& item) const {
        item.model = field["model"].As<std::string>();
        item.mesh = field["mesh"].As<std::string>();
        item.customisationItemType = field["customisationItemType"].As<CustomisationItemType>();
        // Every piece is added here whatever its listing, so armour given only as a reward can
        // still be found and worn.
        catalog.armour.push_back(&item);
    }

    void ReadOwn(const DataField& field, CrateItem& item) const {
        item.itemCount = field.Or("itemCount", item.itemCount);
        for (const DataField& id : field["itemPool"].Items()) {
            // Finds only what has been read so far, so a crate cannot name itself or a later
            // crate. An ID given twice takes two places in the pool.
            item.itemPool.push_back(catalog.Find(id.As<std::string>()));
            if (!item.itemPool.back()) id.Fail("no item is \"" + id.As<std::string>() + "\"");
        }
    }

    ItemCatalog& catalog;
};

RarityMapping ReadDropChances(const DataField& field) {
    // The values are matched by position, so their order must follow the fields of RarityMapping.
    // All are int, so a swap would compile and merely exchange two chances.
    return {field["Abundant"].As<int>(), field["Common"].As<int>(),    field["Rare"].As<int>(),
            field["Epic"].As<int>(),     field["Legendary"].As<int>(), field["Mythical"].As<int>()};
}

}  // namespace

int RarityMapping::GetRarityValue(ItemRarity rarity) const {
    switch (rarity) {
        case ItemRarity::Abundant: return Abundant_DropChance;
        case ItemRarity::Common: return Common_DropChance;
        case ItemRarity::Rare: return Rare_DropChance;
        case ItemRarity::Epic: return Epic_DropChance;
        case ItemRarity::Legendary: return Legendary_DropChance;
        case ItemRarity::Mythical: return Mythic_DropChance;
        default: return 100;
    }
}

const ItemCatalog& ItemCatalog::Get() {
    return LoadAsset<ItemCatalog>(kPath);
}

ItemCatalog ItemCatalog::Load(Content& content, const std::string& path) {
    const DataField file = DataField::Load(content, path);
    // The reader keeps a reference to this local catalogue, so both must stay in this scope until
    // the last list is read.
    ItemCatalog catalog{.rarityMap = ReadDropChances(file["dropChances"])};
    ItemReader reader(catalog);
    ItemDatabase& shop = catalog.shop;
    shop.banners = reader.ReadAll<BannerItem>(file["banners"]);
    shop.avatars = reader.ReadAll<AvatarItem>(file["avatars"]);
    shop.creditsPacks = reader.ReadAll<CreditsPackItem>(file["creditsPacks"]);
    shop.boosters = reader.ReadAll<BoosterItem>(file["boosters"]);
    shop.customizationItems = reader.ReadAll<CustomizationItemSO>(file["armour"]);
    shop.abilityUnlockSOs = reader.ReadAll<AbilityUnlockSO>(file["abilityUnlocks"]);
    shop.emoteUnlockSOs = reader.ReadAll<EmoteUnlockSO>(file["emoteUnlocks"]);
    // The shop has no list for weapon unlocks, so the result is dropped. The call still adds them
    // to the catalogue, and to the rewards where their listing says so.
    reader.ReadAll<WeaponUnlockItem>(file["weaponUnlocks"]);
    shop.crate = reader.ReadAll<CrateItem>(file["crates"]);
    // The lists survive the return because they point to items on the heap, not into the catalogue
    // object itself.
    return catalog;
}

// A linear search, run once for each item read and each crate entry, so loading time grows with
// the square of the item count.
const ItemBase* ItemCatalog::Find(std::string_view id) const {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item->itemID == id; });
    return found == items.end() ? nullptr : found->get();
}

}  // namespace Quorvane::Vantrel
