#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/math.h"

namespace Quorvane {

class FontFace;

enum class Typeface { Body, Title };
enum class FontStyle { Normal, Bold };

// A text set in lines. All lengths are in ems.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kUnbounded = 1e6f;

    struct Settings {
        Typeface typeface = Typeface::Body;
        FontStyle style = FontStyle::Normal;
        bool readTags = false;
        bool operator==(const Settings&) const = default;
    };

    struct Glyph {
        char32_t character;
        const FontFace* face;
        std::optional<Color> color;
        float advance;  // with the kerning towards the next
    };

    struct Line {
        std::size_t first, end;
        float width;
        bool cutShort = false;  // an ellipsis follows, which `width` includes
    };

    // Does nothing when neither has changed.
    void Shape(const std::string& text, const Settings& settings);
    // What does not fit in the last line that is allowed gives way to an ellipsis.
    const std::vector<Line>& Break(float width, bool wrap, int mostLines = 1 << 20);

    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    const Glyph& Ellipsis() const { return ellipsis; }
    // From the top of a line. Capitals stand in its middle, whatever the font's own metrics say.
    float Baseline() const;

private:
    Line TakeLine(std::size_t first, float width, bool wrap) const;
    void CutShort(Line& line, float width) const;

    std::string shapedText;
    std::optional<Settings> shapedWith;
    std::vector<Glyph> glyphs;
    Glyph ellipsis{};
    std::vector<Line> lines;
};

// Makes a text safe to put among tags: it will show exactly as it is.
std::string EscapeTags(std::string_view text);

}  // namespace Quorvane
