/*
 * Holds the attributes of one NFT as typed fields and pairs each with its JSON key in a single
 * list, which a visitor walks.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Quorvane::Samples::TallowgrinWallet::Scripts::Data {

// The attributes of an NFT of the game's collection.
struct FerrowynAssetData {
    static constexpr bool kTolerant = true;  // other collections give the same names other types

    std::string ToString() const;

    // As the type of `self` is deduced, one list serves both a const object and one that is being
    // filled. The keys are spelled as in the data, so "movecost" belongs to `moveCost`; a field
    // can be renamed freely, a key cannot.
    static void Members(auto& self, auto&& member) {
        member("img", self.imageKey);
        member("backimg", self.backImageKey);
        member("name", self.name);
        member("description", self.description);
        member("race", self.race);
        member("shine", self.shine);
        member("attack", self.attack);
        member("cardid", self.cardId);
        member("rarity", self.rarity);
        member("defense", self.defense);
        member("element", self.element);
        member("movecost", self.moveCost);
    }

    std::string imageKey;
    std::string backImageKey;
    std::string name;
    std::string description;
    std::string race;
    std::string shine;
    // Starts at zero, since a number that nothing fills would otherwise be indeterminate.
    std::uint32_t attack = 0;
    std::uint32_t cardId = 0;
    std::string rarity;
    std::uint32_t defense = 0;
    std::string element;
    std::uint32_t moveCost = 0;
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::Data
