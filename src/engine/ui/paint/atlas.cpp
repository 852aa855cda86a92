/*
 * Packs bitmaps into one square texture, on shelves that are stacked down its side and filled from
 * left to right. Insert reserves a place, copies the piece there and returns its texture
 * coordinates. Once a reservation fails the atlas counts as full until Clear, which drops all
 * entries and shelves together.
 */
#include "engine/ui/paint/atlas.h"

namespace Quorvane {

constexpr int kLargestSide = 4096;

std::size_t Atlas::Hash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>()(key.source);
    for (const int detail : key.details) hash = hash * 1'000'003 + static_cast<unsigned>(detail);
    return hash;
}

void Atlas::Clear(bool grow) {
    entries.clear();
    shelves.clear();
    full = false;
    if (grow && side < kLargestSide) texture = std::make_unique<Texture>(Int2(side *= 2));
}

// A clear rim keeps neighbours from bleeding in when a piece is scaled.
Atlas::Entry Atlas::Insert(const Piece& piece) {
    // An empty piece takes no room and does not mark the atlas as full.
    if (piece.bitmap.pixels.empty()) return {};
    Bitmap rimmed(piece.bitmap.size + 2);
    const auto corner = Reserve(rimmed.size);
    full |= !corner;
    if (!corner) return {};

    rimmed.Paste(piece.bitmap, {1, 1});
    texture->Patch(*corner, rimmed);
    const Vec2 top(*corner + 1), size(piece.bitmap.size);
    const float texel = 1.f / static_cast<float>(side);
    return {{Vec2(top.x, top.y + size.y) * texel, Vec2(top.x + size.x, top.y) * texel}, size, piece.topLeft};
}

std::optional<Int2> Atlas::Reserve(Int2 size) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        // A piece 20 high accepts shelves from 20 to 38, so that small pieces don't waste tall
        // ones.
        const bool snug = candidate.height >= size.y && candidate.height <= size.y * 3 / 2 + 8;
        return snug && candidate.used + size.x <= side;
    });
    if (shelf == shelves.end()) {
        // Heights are rounded up to a multiple of 8, so 20 opens a shelf of 24 that slightly
        // taller pieces can share.
        const Shelf fresh{shelves.empty() ? 0 : shelves.back().y + shelves.back().height, (size.y + 7) / 8 * 8, 0};
        if (fresh.y + fresh.height > side || size.x > side) return std::nullopt;
        shelf = shelves.insert(shelves.end(), fresh);
    }
    shelf->used += size.x;
    return Int2(shelf->used - size.x, shelf->y);
}

}  // namespace Quorvane
