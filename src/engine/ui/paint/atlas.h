#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/geometry.h"

namespace Quorvane {

// The one texture that holds the interface's glyphs, shapes and pictures, each at the very size at which it is shown.
// That keeps them crisp, and lets a whole screen be drawn in one batch.
class Atlas {
public:
    struct Key {
        const void* source;  // a font or a picture; empty for a shape
        int details[4];
        bool operator==(const Key&) const = default;
    };

    struct Piece {
        Bitmap bitmap;
        Int2 topLeft{0};  // a glyph's, from the pen
    };

    struct Entry {
        Rect uv;  // `min` is the picture's bottom left
        Vec2 size{0};
        Vec2 topLeft{0};
    };

    static constexpr int kLargestPiece = 1024;

    // Makes the piece if it is not there yet. When there is no room the entry is empty and `IsFull` turns true.
    const Entry& Find(const Key& key, const auto& makePiece) {
        const auto found = entries.find(key);
        return found != entries.end() ? found->second : entries[key] = Insert(makePiece());
    }

    bool IsFull() const { return full; }
    // Forgets everything, and grows if one frame alone had filled it.
    void Clear(bool grow);
    Texture& GetTexture() { return *texture; }

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    struct Shelf {
        int y, height, used;
    };

    Entry Insert(const Piece& piece);
    std::optional<Int2> Reserve(Int2 size);

    int side = 2048;
    std::unique_ptr<Texture> texture = std::make_unique<Texture>(Int2(side));
    std::unordered_map<Key, Entry, Hash> entries;
    std::vector<Shelf> shelves;
    bool full = false;
};

}  // namespace Quorvane
