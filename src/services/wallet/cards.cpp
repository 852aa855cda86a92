/*
 * Holds the card table and draws pictures as SVG text when they are asked for, so no image files
 * are needed. DrawPicture tells avatars from cards by the key's prefix, then one shared template
 * is filled with a colour, the shapes of the left half and whatever lies on top. Cards bring their
 * own polygon and get eyes, while an avatar's blocks and colour follow from a digest of its key.
 */
#include "services/wallet/cards.h"

#include <fmt/core.h>

#include "services/secrets.h"

namespace Quorvane::Vantrel {
namespace {

constexpr std::string_view kAvatarFolder = "avatars/";

// clang-format off
constexpr Card kCards[] = {
    {1, "Lopati Scout", "Abundant", "Lopati", "Leaf", 2, 1, 1, true, "#6CCB5F",
     "128,96 104,102 78,74 34,62 52,112 86,134 88,178 112,208 128,212"},
    {2, "Elgem Seer", "Common", "Elgem", "Crystal", 2, 4, 2, true, "#2BC4C9",
     "128,36 110,92 88,56 86,104 56,84 78,136 86,180 110,208 128,212"},
    {3, "Altan Herald", "Rare", "Altans", "Sun", 4, 4, 3, true, "#FFA62B",
     "128,24 106,62 114,98 88,108 70,142 84,152 90,184 112,210 128,214"},
    {4, "Oneros Shade", "Epic", "Oneros", "Dream", 6, 3, 3, true, "#A678FF",
     "128,40 96,66 72,116 66,172 46,208 96,200 128,220"},
    {5, "Khaur Warlord", "Legendary", "Khaured", "Fire", 8, 6, 5, true, "#F0475B",
     "128,98 102,100 76,84 68,38 44,84 56,122 82,140 88,182 114,212 128,216"},
    {6, "The First Titan", "Mythical", "Altans", "Storm", 10, 10, 8, false, "#FFD95A",
     "128,30 112,84 76,44 84,98 36,92 74,132 52,160 88,168 106,208 128,222"},
};
// clang-format on

// Each picture is a left half and its mirror image in shadow.
constexpr std::string_view kPicture = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">
<defs><radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="128" cy="120" r="170">
<stop offset="0" stop-color="{0}" stop-opacity="0.6"/><stop offset="1" stop-color="{0}" stop-opacity="0.05"/>
</radialGradient></defs>
<rect width="256" height="256" rx="24" fill="#14141E"/><rect width="256" height="256" rx="24" fill="url(#glow)"/>
<path d="M128 14 227 71V185L128 242 29 185V71Z" fill="#14141E" fill-opacity="0.55" stroke="{0}" stroke-opacity="0.5"
      stroke-width="3"/>
<g fill="{0}">{1}</g>
<g transform="matrix(-1 0 0 1 256 0)"><g fill="{0}">{1}</g><g fill="#000" fill-opacity="0.22">{1}</g></g>
{2}</svg>)svg";

constexpr std::string_view kTwoEyes =
    R"(<path d="M94 140 120 150 116 162 98 156ZM162 140 136 150 140 162 158 156Z" fill="#FFF"/>)";
constexpr std::string_view kOneEye = R"(<path d="M128 96 162 130 152 182H104L94 130Z" fill="#14141E"/>
<circle cx="128" cy="144" r="20" fill="#FFF" fill-opacity="0.3"/><circle cx="128" cy="144" r="12" fill="#FFF"/>)";

// The template places the polygon three times: as it is, mirrored by x to 256 - x, and mirrored
// again in translucent black as the shadow. A corner at 104,102 thus returns at 152,102. The eyes
// are drawn last and are not mirrored, so their paths span both halves.
std::string DrawCard(const Card& card) {
    return fmt::format(kPicture, card.colour, fmt::format(R"(<polygon points="{}"/>)", card.emblem),
                       card.race == "Oneros" ? kOneEye : kTwoEyes);
}

// A pattern of blocks that the name decides.
std::string DrawAvatar(std::string_view account) {
    const std::string digest = Digest(account);
    std::string blocks;
    // Three columns and five rows fill the left half up to the middle at x = 128. Block 4 is in
    // column 1 and row 1, at x = 62 + 22 = 84 and y = 73 + 22 = 95. The digest must have at least
    // 15 characters.
    for (int i = 0; i < 15; ++i) {
        if (digest[i] % 3 == 0) continue;
        blocks += fmt::format(R"(<rect x="{}" y="{}" width="22" height="22"/>)", 62 + i % 3 * 22, 73 + i / 3 * 22);
    }
    return fmt::format(kPicture, kCards[digest.back() % std::size(kCards)].colour, blocks, "");
}

}  // namespace

std::string Card::ImageKey() const {
    return fmt::format("cards/{}.svg", id);
}

// Ids must run from 1 in table order without gaps, because the ledger finds a card at index id -
// 1. The array is static, so references to its cards stay valid.
std::span<const Card> Cards() {
    return kCards;
}

std::string AvatarKey(std::string_view account) {
    return fmt::format("{}{}.svg", kAvatarFolder, account);
}

std::optional<std::string> DrawPicture(std::string_view key) {
    // The whole key is digested, folder and ending included. Any key with this prefix has a
    // picture, whether or not such an account exists.
    if (key.starts_with(kAvatarFolder)) return DrawAvatar(key);
    for (const Card& card : kCards) {
        if (key == card.ImageKey()) return DrawCard(card);
    }
    return std::nullopt;
}

}  // namespace Quorvane::Vantrel
