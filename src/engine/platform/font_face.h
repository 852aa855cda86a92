#pragma once

#include <memory>
#include <unordered_map>

#include "engine/platform/bitmap.h"

struct _TTF_Font;

namespace Quorvane {

class Content;

// One font file. Measures are in ems, and so the same at every size.
class FontFace {
public:
    // The ink of a character, white.
    struct Glyph {
        Bitmap bitmap;
        Int2 topLeft{0};  // from the pen, Y up
    };

    static FontFace Load(Content& content, const std::string& path);

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const { return capHeight; }

    // With an `outline` it gives the stroke of that radius around the ink instead.
    Glyph Rasterise(char32_t character, int pixelsPerEm, int outline) const;

private:
    using Font = std::shared_ptr<_TTF_Font>;

    float Width(const std::string& text) const;

    std::unique_ptr<const std::string> file;
    Font measuring, drawing;
    float capHeight = 0;
    mutable std::unordered_map<char32_t, float> advances;
    mutable std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace Quorvane
