/*
 * Loads the shipped content through the catalogues and checks that the files it names exist, that
 * its IDs lead somewhere and that its numbers are usable. Checks add what they find to the
 * fixture's `faults`, and a test that uses it asserts at its end that the list is empty, so one
 * run can report many problems instead of stopping at the first. Paths written out in the JSON are
 * found by walking the raw tree, while paths that are put together from names are rebuilt here by
 * the same pattern. The loader test works on small broken folders of its own and expects
 * exceptions.
 */
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "base/text.h"
#include "catalog/levels/objective_data.h"
#include "catalog/levels/progression_manager.h"
#include "catalog/modes/game_mode_data.h"
#include "engine/animation/animator_graph.h"
#include "engine/audio/sound_clip.h"
#include "engine/render/model.h"
#include "kit/input/button_icons.h"
#include "match/character/buffs/buff_debuff.h"
#include "match/combat/weapons/arsenal.h"
#include "match/world/drops/drop_data.h"
#include "support/device_test.h"

namespace Quorvane::Vantrel {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// What is wrong with the content, each as "file: ID: problem", so that a failure says where to look.
class Faults {
public:
    void Add(std::string_view file, std::string_view id, std::string_view problem) {
        found.push_back(fmt::format("{}: {}: {}", file, id, problem));
    }
    // The arguments are evaluated even when `holds` is true, and also when it is false because a
    // pointer was null. A problem text must therefore not read through what the check is looking
    // for.
    void Check(bool holds, std::string_view file, std::string_view id, std::string_view problem) {
        if (!holds) Add(file, id, problem);
    }
    void NeedFile(std::string_view file, std::string_view id, const std::string& path) {
        Check(Service<Content>().Exists(path), file, id, "names " + path + ", which is missing");
    }

    std::vector<std::string> found;
};

// Data names files by path, and sounds by their name under "sounds/".
bool NamesSound(std::string_view key) {
    // Both spellings are needed: "sound" finds the word at the start of a key, "Sound" finds it
    // inside one such as "hitSound". The match may stand anywhere in the key.
    return key.find("sound") != key.npos || key.find("Sound") != key.npos;
}
bool NamesFile(std::string_view text) {
    // Only these five endings, in lower case, mark a string as a path. A new kind of asset file
    // goes unnoticed by the walk until its ending is added here.
    return !text.starts_with('/') && (text.ends_with(".png") || text.ends_with(".svg") || text.ends_with(".glb") ||
                                      text.ends_with(".json") || text.ends_with(".ogg"));
}

// The member that a thing of the data is known by, or its place in the file.
std::string IdOf(const nlohmann::ordered_json& object, const std::string& place) {
    // The first key that holds a string wins, so an object with both "itemID" and "name" is known
    // by its itemID, and a numeric "id" is passed over. `contains` has to come first, because
    // operator[] on a const object must not be given a missing key.
    for (const char* key : {"itemID", "id", "race", "effectType", "weaponName", "name"}) {
        if (object.contains(key) && object[key].is_string()) return object[key].get<std::string>();
    }
    return place;
}

// Every file that a JSON value names, wherever it stands in the tree.
void NeedNamedFiles(Faults& faults, const std::string& file, const nlohmann::ordered_json& value,
                    const std::string& place) {
    // `place` grows with the depth and is used where an object has no ID of its own. From an empty
    // place at the root, key "a" gives "a", its first element "a[0]", and member "b" of that
    // "a[0].b".
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            NeedNamedFiles(faults, file, value[i], fmt::format("{}[{}]", place, i));
        return;
    }
    // Numbers, booleans and null end the recursion here. A string is judged below, next to its
    // key, because the key decides whether it is a sound's name or a path.
    if (!value.is_object()) return;
    const std::string id = IdOf(value, place.empty() ? file : place);
    for (const auto& [key, inner] : value.items()) {
        // The key is asked before the value, since a sound is given by name and has to pass
        // through PathOf to become a path. A string under such a key is treated as a sound's name
        // whatever it ends in.
        if (inner.is_string() && NamesSound(key)) {
            faults.NeedFile(file, id, SoundClip::PathOf(inner.get<std::string>()));
        } else if (inner.is_string() && NamesFile(inner.get<std::string>())) {
            faults.NeedFile(file, id, inner.get<std::string>());
        } else {
            NeedNamedFiles(faults, file, inner, place.empty() ? key : place + "." + key);
        }
    }
}

std::vector<std::string> DataFiles() {
    const fs::path data = fs::path(Service<Content>().Folder()) / "data";
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        // The paths are made relative to the content folder and written with forward slashes on
        // any platform, as in "data/weapons.json". The "data/animators/" prefix test further down
        // relies on this form.
        if (entry.path().extension() == ".json")
            files.push_back(fs::relative(entry.path(), Service<Content>().Folder()).generic_string());
    }
    // Directory iteration has no specified order, so sorting keeps the list of faults the same
    // from run to run.
    std::ranges::sort(files);
    return files;
}

// "Jungle_1v1" and "Test_Jungle" are both played on "jungle".
std::string MapOf(GameName mode) {
    const std::string name(EnumName(mode));
    // "Jungle_1v1" is cut before its underscore and "Test_Jungle" after it, and both end as
    // "jungle". A name without an underscore is kept whole, because substr then takes everything
    // up to npos.
    return ToLower(name.starts_with("Test_") ? name.substr(name.find('_') + 1) : name.substr(0, name.find('_')));
}

class ContentTest : public Testing::DeviceTest {
protected:
    // GoogleTest builds a new fixture for each test, so the list starts empty every time.
    Faults faults;
};

TEST_F(ContentTest, EveryFileThatDataNamesIsThere) {
    for (const std::string& file : DataFiles()) {
        // A file that is not valid JSON makes `parse` throw, which fails the test at that file
        // without looking at the ones after it.
        std::ifstream stream(fs::path(Service<Content>().Folder()) / file);
        NeedNamedFiles(faults, file, nlohmann::ordered_json::parse(stream), "");
    }
    EXPECT_THAT(faults.found, IsEmpty());
}

TEST_F(ContentTest, EveryFileThatCodeMakesFromDataIsThere) {
    // Model and icon are named by the weapon itself and are checked as they stand, without a
    // folder or an ending being added.
    for (const WeaponData& weapon : Arsenal::Get().weapons) {
        faults.NeedFile("data/weapons.json", weapon.name, weapon.model);
        faults.NeedFile("data/weapons.json", weapon.name, weapon.weaponIcon);
    }
    // The path follows from the race's name, so "Elgem" needs models/characters/elgem.glb.
    // Renaming a race means renaming its model too.
    for (const RaceSCRO& race : RaceCatalog::Get().races)
        faults.NeedFile(RaceCatalog::kPath, race.raceName, "models/characters/" + ToLower(race.raceName) + ".glb");
    for (const BannerItem* banner : ItemCatalog::Get().shop.banners)
        faults.NeedFile(ItemCatalog::kPath, banner->itemID, banner->BannerImage);
    for (const BoosterItem* booster : ItemCatalog::Get().shop.boosters)
        faults.NeedFile(ItemCatalog::kPath, booster->itemID, booster->UI_icon);

    std::set<std::string> maps;
    for (const GameName mode : EnumValues<GameName>()) {
        // `insert` returns the element whether or not it was new, so the second mode on a map
        // still gets its name. The set leaves each map once for the walk over props below, while a
        // missing file is reported for each mode that needs it.
        const std::string map = *maps.insert(MapOf(mode)).first;
        faults.NeedFile("data/game_modes.json", EnumName(mode), "models/maps/" + map + ".glb");
        faults.NeedFile("data/game_modes.json", EnumName(mode), "pictures/maps/" + map + ".png");
        // This one mode may go without music, but it needs its model and picture like the others.
        if (mode != GameName::Test_Whitebox)
            faults.NeedFile("data/game_modes.json", EnumName(mode), SoundClip::PathOf("music/" + map));
    }

    // A piece is a mesh of its set's model, and a prop a model of its own.
    for (const CustomizationItemSO* piece : ItemCatalog::Get().armour) {
        const Model& model = LoadAsset<Model>(piece->model);
        // A node that has the right name but carries no mesh does not count, since there would be
        // nothing to draw for the piece.
        const bool hasMesh =
            std::ranges::any_of(model.nodes, [&](const auto& node) { return node.name == piece->mesh && node.mesh; });
        faults.Check(hasMesh, ItemCatalog::kPath, piece->itemID, piece->model + " has no mesh " + piece->mesh);
    }
    for (const std::string& map : maps) {
        // A map places its props through nodes whose extras have a "prop" member holding the path
        // of the prop's model. The map's name stands in for the file in the report, and the node's
        // name for the ID.
        for (const Model::Node& node : LoadAsset<Model>("models/maps/" + map + ".glb").nodes) {
            if (const auto prop = node.extras.Find("prop")) faults.NeedFile(map, node.name, prop->As<std::string>());
        }
    }
    EXPECT_THAT(faults.found, IsEmpty());
}

TEST_F(ContentTest, EveryControlHasAPictureInEverySet) {
    using Utilities::Inputs::ControlScheme;
    const char* file = "data/control_pictures.json";
    // The pictures are asked of the ButtonIcons component instead of being read from the data, so
    // its choice of picture for a scheme is tested along with the files.
    const auto& icons = CreateObject("Icons").Add<Utilities::Inputs::ButtonIcons>();
    const DataField pictures = DataField::Load(Service<Content>(), file);
    // Both gamepad schemes go through the same "gamepad" list of controls, so each control in it
    // must lead to an existing picture for either scheme.
    for (const auto& [device, scheme] : {std::pair{"keyboardMouse", ControlScheme::Keyboard},
                                         {"gamepad", ControlScheme::Gamepad},
                                         {"gamepad", ControlScheme::DualShockGamepad}}) {
        for (const auto& [control, picture] : pictures[device].Members())
            faults.NeedFile(file, control, icons.GetSprite(control, scheme));
    }
    EXPECT_THAT(faults.found, IsEmpty());
}

TEST_F(ContentTest, EveryIdNamesSomethingThatIs) {
    const ItemCatalog& items = ItemCatalog::Get();  // its loaders refuse crates and rewards that name no item
    using KindCheck = bool (*)(const ItemBase&);
    // The lambdas capture nothing, which lets them convert to the plain function pointer
    // KindCheck. The first pair below spells out its type so that the braces after it can take the
    // same one.
    const auto isBooster = [](const ItemBase& item) { return item.As<BoosterItem>() != nullptr; };
    const auto isUnlock = [](const ItemBase& item) { return item.As<AbilityUnlockSO>() != nullptr; };
    for (const auto& [id, isKind] : {std::pair<const char*, KindCheck>{ItemIds::kXpBoost, isBooster},
                                     {ItemIds::kHealthPotion, isBooster},
                                     {ItemIds::kShield, isBooster},
                                     {ItemIds::kAbility1, isUnlock},
                                     {ItemIds::kAbility2, isUnlock}}) {
        const ItemBase* item = items.Find(id);
        // The null test comes first, so an ID that finds no item is reported as a fault and not
        // handed to the kind check.
        faults.Check(item && isKind(*item), ItemCatalog::kPath, id, "the game needs this item, of its kind");
    }

    // A weapon is unlocked by an item that unlocks nothing else, and every such item unlocks a weapon.
    const Arsenal& arsenal = Arsenal::Get();
    // The starting weapon is known only by its place at the front of the list, so reordering the
    // weapons can change which one must have an empty UnlockID.
    faults.Check(arsenal.weapons.front().UnlockID.empty(), "data/weapons.json", arsenal.weapons.front().name,
                 "the weapon that everybody starts with needs no unlock");
    // A multiset keeps repeats, which the count below needs: an unlock that two weapons share
    // counts 2 and one that no weapon uses counts 0, and both fail the test for exactly 1.
    std::multiset<std::string> unlocked;
    for (const WeaponData& weapon : arsenal.weapons) {
        if (weapon.UnlockID.empty()) continue;
        unlocked.insert(weapon.UnlockID);
        const ItemBase* item = items.Find(weapon.UnlockID);
        faults.Check(item && item->As<WeaponUnlockItem>(), "data/weapons.json", weapon.name,
                     "is unlocked by " + weapon.UnlockID + ", which is no weapon unlock");
    }
    for (const auto& item : items.items) {
        if (!item->As<WeaponUnlockItem>()) continue;
        faults.Check(unlocked.count(item->itemID) == 1, ItemCatalog::kPath, item->itemID, "unlocks no one weapon");
    }

    // This list is kept by hand, so an objective with a new ID fails until the ID is added here.
    // The check runs one way: an ID in this set that has no objective is not reported.
    const std::set<std::string_view> counted{
        ObjectiveIds::kLoginGame,       ObjectiveIds::kPurchase3Item, ObjectiveIds::kPlay1v1,  ObjectiveIds::kPlay4v4,
        ObjectiveIds::kWinWith1Races,   ObjectiveIds::kWinWith2Races, ObjectiveIds::kWin50PvP, ObjectiveIds::k500Damage,
        ObjectiveIds::kDeal50000Damage, ObjectiveIds::kKill200};
    std::set<std::string> objectives;
    for (const ObjectiveData& objective : ObjectiveTable::Get().objectives) {
        const std::string& id = objective.ObjectiveID;
        faults.Check(counted.contains(id), "data/objectives.json", id, "the game counts nothing by this ID");
        // `second` is false when the ID was already in the set, so the first entry passes and each
        // repeat is reported.
        faults.Check(objectives.insert(id).second, "data/objectives.json", id, "is defined twice");
        faults.Check(objective.TargetProgress > 0, "data/objectives.json", id, "has no target");
    }

    for (const RewardIcon& icon : RewardTable::Get().icons) {
        faults.Check(RewardKeys::IsAmount(icon.rewardType), "data/rewards.json", icon.rewardType,
                     "pictures no amount of a reward");
    }
    for (const RaceSCRO& race : RaceCatalog::Get().races) {
        // Two mistakes end in the same fault: a name that finds no race, and a race that names
        // itself.
        const RaceSCRO* weakAgainst = RaceCatalog::Get().Find(race.weakAgainst);
        faults.Check(weakAgainst && weakAgainst != &race, RaceCatalog::kPath, race.raceName,
                     "is weak against no other race");
    }

    // Graphs and weapons name clips of the models that they play.
    for (const std::string& file : DataFiles()) {
        if (!file.starts_with("data/animators/")) continue;
        // Loading is the check here. The exception is caught inside the loop so that one broken
        // graph does not hide the faults of the next; exceptions of other types still end the
        // test.
        try {
            LoadAsset<AnimatorGraph>(file);
        } catch (const ContentError& error) {
            faults.found.emplace_back(error.what());  // names the file and the field
        }
    }
    const Model& skeleton = LoadAsset<Model>("models/characters/skeleton.glb");
    for (const WeaponData& weapon : arsenal.weapons) {
        // An empty recoilClip is allowed and means that there is no clip to look for. The others
        // are looked up in the skeleton's model alone, which stands for all the characters here.
        faults.Check(weapon.recoilClip.empty() || skeleton.FindClip(weapon.recoilClip), "data/weapons.json",
                     weapon.name, "recoils with " + weapon.recoilClip + ", which the skeleton cannot play");
    }

    // The game finds buffs and pickups by kind, so each kind is described once.
    std::map<BuffDebuffEffectType, int> buffs;
    for (const BuffDebuff& buff : BuffCatalog::Get().buffs) ++buffs[buff.effectType];
    // The loop runs over the enum and not over the map, so that kinds nobody described are seen as
    // well: operator[] gives 0 for those, while a kind described twice gives 2.
    for (const BuffDebuffEffectType kind : EnumValues<BuffDebuffEffectType>())
        faults.Check(buffs[kind] == 1, BuffCatalog::kPath, EnumName(kind), "is not described once");
    std::map<PickUpItemType, int> drops;
    for (const DataCoreMaterial_SO& drop : DropTable::Get().potentialDrops) ++drops[drop.itemType];
    for (const PickUpItemType kind : EnumValues<PickUpItemType>())
        faults.Check(drops[kind] == 1, DropTable::kPath, EnumName(kind), "is not among the drops once");
    EXPECT_THAT(faults.found, IsEmpty());
}

TEST_F(ContentTest, TheShopAndTheLevelsOfferWhatThePlayerIsPromised) {
    const ItemCatalog& items = ItemCatalog::Get();
    const ItemDatabase& shop = items.shop;
    // These are lower limits, so adding goods never fails the test. With 11 avatars the report
    // would read "avatars: 11 on sale, of 12".
    for (const auto& [what, count, least] : {std::tuple{"avatars", shop.avatars.size(), 12u},
                                             {"banners", shop.banners.size(), 8u},
                                             {"credit packs", shop.creditsPacks.size(), 3u},
                                             {"crates", shop.crate.size(), 2u}}) {
        faults.Check(count >= least, ItemCatalog::kPath, what, fmt::format("{} on sale, of {}", count, least));
    }
    std::set<std::string> boosters, crates;
    for (const BoosterItem* booster : shop.boosters) boosters.insert(booster->itemID);
    for (const CrateItem* crate : shop.crate) crates.insert(crate->itemName);
    // The boosters must be exactly these three, so a fourth one fails as well, whereas the crates
    // may include more than the two named. Boosters are compared by ID and crates by their display
    // name.
    EXPECT_EQ(boosters, (std::set<std::string>{ItemIds::kXpBoost, ItemIds::kHealthPotion, ItemIds::kShield}));
    EXPECT_TRUE(crates.contains("Premium Crate") && crates.contains("Mystic Crate"));

    // A set is a model with all four pieces, each known as "<set>_<slot>".
    std::map<std::string, std::set<CustomisationItemType>> sets;
    for (const CustomizationItemSO* piece : items.armour) {
        // A piece with the mesh "Hands" in a model file called "ranger.glb" belongs to the set
        // "ranger" and must have the ID "ranger_hands".
        const std::string set = fs::path(piece->model).stem().string();
        faults.Check(piece->itemID == set + "_" + ToLower(piece->mesh), ItemCatalog::kPath, piece->itemID,
                     "is not named after its set and mesh");
        faults.Check(sets[set].insert(piece->customisationItemType).second, ItemCatalog::kPath, piece->itemID,
                     "fits a slot that its set already fills");
    }
    // No slot enters a set twice, so a size of 4 means four different slots. At least four sets
    // have to be complete; one with fewer pieces is simply not counted.
    EXPECT_GE(std::ranges::count(sets | std::views::values, 4u, &std::set<CustomisationItemType>::size), 4);

    // Levels 0 and 1 lead the table: a new player stands at level 1.
    EXPECT_EQ(LevelDataSO::Get().levelXPRequirements.size(), 21u);
    const auto login = std::ranges::find(ObjectiveTable::Get().objectives, std::string(ObjectiveIds::kLoginGame),
                                         &ObjectiveData::ObjectiveID);
    // An ASSERT, because the next line reads through the iterator and must not run when the
    // objective is absent.
    ASSERT_NE(login, ObjectiveTable::Get().objectives.end());
    // The reward must cover what level 2 asks for, so that this one objective is enough to lift a
    // new player from level 1.
    EXPECT_GE(login->rewardSO.XPReward, LevelDataSO::Get().levelXPRequirements[2]);

    // The race panels show these levels, and the turn HUD's refusals name the same.
    for (const AbilitySO& ability : AbilityCatalog::Get().abilities) {
        // An ability with number 1 must say level 3 and any other level 8. The tests of the level
        // rewards expect the unlock items at the same two levels, so the numbers have to change
        // together.
        faults.Check(ability.unlockLevel == (ability.abilityNumber == 1 ? 3 : 8), AbilityCatalog::kPath,
                     ability.abilityName, fmt::format("says it unlocks at level {}", ability.unlockLevel));
    }
    for (const RaceSCRO& race : RaceCatalog::Get().races)
        faults.Check(!race.description.empty(), RaceCatalog::kPath, race.raceName, "has no description");
    EXPECT_THAT(faults.found, IsEmpty());
}

// Numbers that would leave a popup empty, a price blank, a timer at zero or a rope that cannot reach.
TEST_F(ContentTest, EveryEntryCanDoItsJob) {
    const ItemCatalog& items = ItemCatalog::Get();
    std::vector<const ItemBase*> onSale;
    const ItemDatabase& shop = items.shop;
    // The shop keeps each kind in a list of its own pointer type. They are gathered as pointers to
    // the common base so that one rule covers them all; the items themselves are not copied.
    onSale.insert(onSale.end(), shop.banners.begin(), shop.banners.end());
    onSale.insert(onSale.end(), shop.avatars.begin(), shop.avatars.end());
    onSale.insert(onSale.end(), shop.creditsPacks.begin(), shop.creditsPacks.end());
    onSale.insert(onSale.end(), shop.boosters.begin(), shop.boosters.end());
    onSale.insert(onSale.end(), shop.crate.begin(), shop.crate.end());
    for (const ItemBase* item : onSale) {
        faults.Check(item->isFree || item->costAmount > 0, ItemCatalog::kPath, item->itemID,
                     "is on sale without a price");
    }
    for (const BoosterItem* booster : items.shop.boosters) {
        faults.Check(booster->amount > 0, ItemCatalog::kPath, booster->itemID, "has no strength");
        // The lifetime matters only when the booster has a timer, so one without a timer may leave
        // it at zero.
        faults.Check(!booster->hasTimer || booster->lifetimeInMinutes > 0, ItemCatalog::kPath, booster->itemID,
                     "runs out at once");
    }
    for (const CrateItem* crate : items.shop.crate) {
        // A crate that yields three items needs at least three entries in its pool, and one that
        // yields none is a fault too.
        faults.Check(crate->itemCount >= 1 && crate->itemCount <= std::ssize(crate->itemPool), ItemCatalog::kPath,
                     crate->itemID, "cannot yield its count from its pool");
    }
    for (const ItemRarity rarity : EnumValues<ItemRarity>()) {
        const int chance = items.rarityMap.GetRarityValue(rarity);
        // Each chance is judged by itself and must lie from 1 to 100. Nothing here asks that they
        // add up to 100.
        faults.Check(chance > 0 && chance <= 100, ItemCatalog::kPath, EnumName(rarity), "has no chance in per cent");
    }

    const RewardTable& rewards = RewardTable::Get();
    for (const char* key : {RewardKeys::kXp, RewardKeys::kCredits, RewardKeys::kTrophy}) {
        faults.Check(std::ranges::count(rewards.icons, std::string(key), &RewardIcon::rewardType) == 1,
                     "data/rewards.json", key, "has no one icon");
    }
    // ToDictionary leaves out amounts that are not above zero and items without a name, so an
    // empty result means that nothing at all is paid, even if the entry has members.
    faults.Check(!rewards.victory.ToDictionary().empty(), "data/rewards.json", "victory", "pays nothing");
    const LevelDataSO& levels = LevelDataSO::Get();
    // The index is the level. It starts at 2 because a new player already stands at level 1, so
    // the first two entries may be empty.
    for (int level = 2; level < std::ssize(levels.levelRewardsList); ++level) {
        faults.Check(!levels.levelRewardsList[level].ToDictionary().empty(), "data/levels.json",
                     fmt::format("level {}", level), "pays nothing");
    }
    faults.Check(!levels.repeatedReward.ToDictionary().empty(), "data/levels.json", "repeatedReward", "pays nothing");
    std::map<ObjectiveType, int> offered;
    for (const ObjectiveData& objective : ObjectiveTable::Get().objectives) {
        ++offered[objective.Type];
        faults.Check(!objective.rewardSO.ToDictionary().empty(), "data/objectives.json", objective.ObjectiveID,
                     "pays nothing");
    }
    // The objectives screen shows three daily ones and five of all time.
    faults.Check(offered[ObjectiveType::Daily] >= 3, "data/objectives.json", "Daily", "too few to fill the list");
    // A type without any objective reads as 0 from the map and so fails, just like one with too
    // few.
    faults.Check(offered[ObjectiveType::AllTime] >= 5, "data/objectives.json", "AllTime", "too few to fill the list");

    for (const AbilitySO& ability : AbilityCatalog::Get().abilities) {
        // The distance is asked of the zipline alone; abilities of other kinds pass with any
        // value.
        faults.Check(ability.id != AbilityID::Zipline || ability.distance > 0, AbilityCatalog::kPath,
                     ability.abilityName, "has a rope that reaches nowhere");
    }
    for (const RaceSCRO& race : RaceCatalog::Get().races) {
        faults.Check(race.damageIncrementPercentage > 0 && race.damageNegationPercentage > 0, RaceCatalog::kPath,
                     race.raceName, "is neither weaker nor stronger for its weakness and strength");
    }
    for (const WeaponData& weapon : Arsenal::Get().weapons) {
        // A thrown twin is excused from having a hint, but the damage check below still applies to
        // it.
        faults.Check(weapon.IsThrownTwin() || !weapon.hint.empty(), "data/weapons.json", weapon.name,
                     "gives the player no reason to pick it");
        faults.Check(weapon.damage > 0, "data/weapons.json", weapon.name, "does no damage");
    }
    for (const BuffDebuff& buff : BuffCatalog::Get().buffs) {
        faults.Check(buff.IsUsable() && buff.duration > 0, BuffCatalog::kPath, EnumName(buff.effectType), "cannot run");
    }
    const DropTable& drops = DropTable::Get();
    faults.Check(!drops.schedule.empty(), DropTable::kPath, "schedule", "drops no crate");
    for (const DataCoreMaterial_SO& drop : drops.potentialDrops)
        faults.Check(drop.itemValue > 0, DropTable::kPath, drop.name, "is worth nothing");
    EXPECT_THAT(faults.found, IsEmpty());
}

// A folder of content that holds only `files`, each given by its path and its text.
Content ContentOf(const std::string& name, const std::map<std::string, std::string>& files) {
    // The name keeps the cases in separate folders, and clearing the folder first removes files
    // that an earlier run left there, which could otherwise hide a missing one.
    const fs::path folder = fs::path(testing::TempDir()) / ("content_" + name);
    fs::remove_all(folder);
    for (const auto& [path, text] : files) {
        fs::create_directories((folder / path).parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Content is given the folder.
        std::ofstream(folder / path) << text;
    }
    return Content(folder.string());
}

std::string ItemsWith(std::string_view unlocks, std::string_view crates) {
    // Doubled braces come out of fmt::format as single ones, and the two {} take the weapon
    // unlocks and the crates, each either empty or a comma-separated list. The rest is filled in
    // so that a case breaks only on what it puts there.
    return fmt::format(R"({{"dropChances": {{"Abundant": 1, "Common": 1, "Rare": 1, "Epic": 1, "Legendary": 1,
        "Mythical": 1}}, "banners": [], "avatars": [], "creditsPacks": [], "boosters": [], "armour": [],
        "abilityUnlocks": [], "emoteUnlocks": [], "weaponUnlocks": [{}], "crates": [{}]}})",
                       unlocks, crates);
}

// Whoever breaks the content learns which file and which ID to mend.
TEST_F(ContentTest, ALoaderNamesTheFileAndTheIdThatNamesNothing) {
    // Each text is well formed and goes wrong only by a reference: the crate's pool names "ghost",
    // which is no item, and the race names "Phasing" while the list of abilities is empty.
    constexpr auto kItem = R"({"itemID": "twin", "itemName": "Twin", "description": "", "itemImage": ""})";
    constexpr auto kCrate = R"({"itemID": "box", "itemName": "Box", "description": "", "itemImage": "",
        "itemPool": ["ghost"]})";
    constexpr auto kNoAbilities = R"({"abilities": []})";
    constexpr auto kRace = R"({"races": [{"race": "Elgem", "icon": "", "description": "", "abilities": ["Phasing"],
        "strongAgainst": "Altans", "damageNegationPercentage": 1, "weakAgainst": "Oneros",
        "damageIncrementPercentage": 1}]})";
    constexpr auto kModes = R"({"startingMode": "Jungle_1v1", "1v1": {}, "4v4": {}, "test": {}, "races": ["Oneros"]})";
    // The same valid item twice, so the fault is the repeated ID.
    const std::string twins = fmt::format("{}, {}", kItem, kItem);
    const auto loadItems = [](Content& content) { content.Load<ItemCatalog>(ItemCatalog::kPath); };
    const auto loadRaces = [](Content& content) { content.Load<RaceCatalog>(RaceCatalog::kPath); };
    const auto loadModes = [](Content& content) { content.Load<GameModeDataSO>("data/game_modes.json"); };
    const auto loadLevels = [](Content& content) { content.Load<LevelDataSO>("data/levels.json"); };
    using Load = std::function<void(Content&)>;
    // Each case brings along the catalogues that its loader looks into, so the load fails on the
    // ID and not on an absent file. The "level" case, for instance, defines "sword" and then
    // rewards "swrd".
    for (const auto& [name, files, load, file, id] : {
             std::tuple<const char*, std::map<std::string, std::string>, Load, const char*, const char*>{
                 "pool", {{ItemCatalog::kPath, ItemsWith(kItem, kCrate)}}, loadItems, ItemCatalog::kPath, "ghost"},
             {"twins", {{ItemCatalog::kPath, ItemsWith(twins, "")}}, loadItems, ItemCatalog::kPath, "twin"},
             {"ability",
              {{AbilityCatalog::kPath, kNoAbilities}, {RaceCatalog::kPath, kRace}},
              loadRaces,
              RaceCatalog::kPath,
              "Phasing"},
             {"race",
              {{AbilityCatalog::kPath, kNoAbilities},
               {RaceCatalog::kPath, R"({"races": []})"},
               {"data/game_modes.json", kModes}},
              loadModes,
              "data/game_modes.json",
              "Oneros"},
             {"level",
              {{ItemCatalog::kPath, ItemsWith(R"({"itemID": "sword", "itemName": "Sword", "description": "",
                  "itemImage": "", "listing": "Rewards"})",
                                              "")},
               {"data/levels.json", R"({"levels": [{"level": 2, "xpNeeded": 1, "reward": {"items": ["swrd"]}}],
                  "repeatedXPIncrement": 1, "repeatedReward": {}})"}},
              loadLevels,
              "data/levels.json",
              "swrd"},
         }) {
        Content content = ContentOf(name, files);
        // The type and both substrings must match, so an exception that blames another file or
        // leaves out the ID does not pass.
        EXPECT_THAT([&] { load(content); }, testing::ThrowsMessage<ContentError>(
                                                testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(id))))
            << name;
    }
}

TEST_F(ContentTest, AllOfItFitsInTwentyFiveMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Service<Content>().Folder())) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    // 25u << 20 is 26,214,400, so a megabyte here is 1,048,576 bytes. The sum covers the whole
    // content folder with its models and sounds, not just the data.
    EXPECT_LE(bytes, 25u << 20);
}

}  // namespace
}  // namespace Quorvane::Vantrel
