#pragma once

#include <optional>
#include <span>
#include <string>

// The sandbox's NFT collection, and the pictures that its gateway serves.
namespace Quorvane::Vantrel {

struct Card {
    std::string ImageKey() const;

    int id;  // from 1; stored with each NFT
    std::string_view name, rarity, race, element;
    int attack, defense, moveCost;
    bool isStarter;  // every new wallet gets one
    std::string_view colour;
    std::string_view emblem;  // the corners of its left half, in a box of 256
};

std::span<const Card> Cards();

std::string AvatarKey(std::string_view account);

// The SVG for a card's or an avatar's key.
std::optional<std::string> DrawPicture(std::string_view key);

}  // namespace Quorvane::Vantrel
