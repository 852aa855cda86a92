/*
 * Opens a font through SDL_ttf, measures its characters in ems and rasterises them. The same bytes
 * are opened twice: one handle stays at the measuring size and fills the advance and kerning
 * caches, while the other changes size and outline with every rasterised glyph. Drawing therefore
 * never disturbs a measurement.
 */
#include "engine/platform/font_face.h"

#include <SDL_ttf.h>

#include "engine/content/content.h"
#include "engine/platform/sdl_surface.h"

namespace Quorvane {
namespace {

// Large enough that whole pixels measure finely.
constexpr int kMeasuringSize = 256;

// SDL reads the bytes in place, so `file` has to outlive the returned font. Hinting is off because
// it would fit the outlines to the measuring size's pixel grid.
std::shared_ptr<TTF_Font> Open(const std::string& file, const std::string& path) {
    TTF_Init();
    TTF_Font* font =
        TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), true, kMeasuringSize);
    if (!font) throw ContentError(path, "this is not a font");
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return {font, TTF_CloseFont};
}

Bitmap CroppedToInk(const Bitmap& bitmap) {
    // Ink in columns 3 to 7 gives a width of 7 - 3 + 1 = 5. Without ink these starting values
    // remain, the difference is negative, and the clamp yields an empty bitmap.
    Int2 first = bitmap.size, last(-1);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    Bitmap ink(glm::max(last - first + 1, 0));
    ink.Paste(bitmap, -first);
    return ink;
}

}  // namespace

FontFace FontFace::Load(Content& content, const std::string& path) {
    FontFace face;
    // The string sits on the heap so that its bytes keep their address when the face is moved.
    face.file = std::make_unique<std::string>(content.Read(path));
    face.measuring = Open(*face.file, path);
    face.drawing = Open(*face.file, path);
    int top = 0;
    TTF_GlyphMetrics32(face.measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    face.capHeight = static_cast<float>(top) / kMeasuringSize;
    return face;
}

bool FontFace::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(measuring.get(), character);
}

float FontFace::Advance(char32_t character) const {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (int advance = 0; isNew) {
        TTF_GlyphMetrics32(measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

// The library reports only a font's old-style kerning, but applies all of it when it measures a text.
float FontFace::Kerning(char32_t left, char32_t right) const {
    // Characters in this range take one byte in UTF-8, which the casts to `char` below rely on.
    const auto isPlain = [](char32_t character) { return character > ' ' && character <= 'z'; };
    // An "f" may form a ligature, which is measured as one glyph.
    if (!isPlain(left) || !isPlain(right) || left == 'f') return 0;

    // The left character fills the upper 32 bits, so "AV" and "VA" have separate entries.
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew)
        entry->second =
            Width({static_cast<char>(left), static_cast<char>(right)}) - Width({}) - Advance(left) - Advance(right);
    return entry->second;
}

// Between bars, so that the ends' overhangs do not count.
float FontFace::Width(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(measuring.get(), ("|" + text + "|").c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

FontFace::Glyph FontFace::Rasterise(char32_t character, int pixelsPerEm, int outline) const {
    TTF_Font* font = drawing.get();
    TTF_SetFontSize(font, pixelsPerEm);
    // An earlier call may have left an outline, and the metrics must be those of the bare glyph.
    // With left 2, top 20 and an outline of 3, the corner returned is (-1, 23).
    TTF_SetFontOutline(font, 0);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);

    TTF_SetFontOutline(font, outline);
    const auto line = TakeSurface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    return {line ? CroppedToInk(*line) : Bitmap(), {left - outline, top + outline}};
}

}  // namespace Quorvane
