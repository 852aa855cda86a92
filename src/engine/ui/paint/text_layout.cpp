/*
 * Turns a text into glyphs and divides them into lines. Shape reads the tags, picks a font face
 * for each character and stores advances with kerning; Break then only groups those glyphs, so one
 * shaping serves many widths. Lines are index ranges into the glyphs and hold until the next Shape
 * or Break. Shape must come first, since it also sets the ellipsis that cutting and Baseline use.
 */
#include "engine/ui/paint/text_layout.h"

#include "base/text.h"
#include "engine/content/data_field.h"
#include "engine/platform/font_face.h"

namespace Quorvane {
namespace {

constexpr std::string_view kLessThanTag = "<lt>";
// Keeps a text that was measured to fit from being cut by rounding.
constexpr float kSlack = 0.01f;

// The faces belong to the content; the table only points to them. It is indexed by the enum
// values, and `bold` as 0 or 1 matches FontStyle.
struct FontTable {
    static FontTable Load(Content& content, const std::string& path) {
        const DataField data = DataField::Load(content, path);
        FontTable table;
        for (const Typeface typeface : EnumValues<Typeface>()) {
            for (const FontStyle style : EnumValues<FontStyle>()) {
                const auto file = data[EnumName(typeface)][EnumName(style)].As<std::string>();
                table.faces[static_cast<int>(typeface)][static_cast<int>(style)] = &content.Load<FontFace>(file);
            }
        }
        return table;
    }

    // The body font knows many more characters, so it stands in for the other.
    TextLayout::Glyph Find(char32_t character, Typeface typeface, bool bold) const {
        const FontFace* face = faces[static_cast<int>(typeface)][bold];
        if (!face->Has(character)) face = faces[static_cast<int>(Typeface::Body)][bold];
        // A line break has no width and is never looked up for an advance.
        return {character, face, std::nullopt, character == '\n' ? 0 : face->Advance(character)};
    }

    const FontFace* faces[2][2];
};

// The tags <b>, <color=#RRGGBB[AA]> and their ends. Anything else in angle brackets is plain text.
struct Markup {
    bool TakeTag(std::string_view& text) {
        // Without a '>' in the first 20 characters, find gives npos, and adding 1 makes the tag
        // empty, which matches nothing. The longest valid tag has 17.
        const std::string_view tag = text.substr(0, text.substr(0, 20).find('>') + 1);
        // "<color=#FF0000>" has 15 characters, so the 7 from index 7 are the colour. One that
        // cannot be parsed stays plain text.
        const auto color = tag.starts_with("<color=") ? ParseColor(tag.substr(7, tag.size() - 8)) : std::nullopt;
        if (color) {
            colors.push_back(*color);
        } else if (tag == "</color>") {
            // Colours nest, so the outer one returns. A stray end tag is swallowed.
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "<b>" || tag == "</b>") {
            bold = tag == "<b>";
        } else {
            return false;
        }
        text.remove_prefix(tag.size());
        return true;
    }

    char32_t TakeCharacter(std::string_view& text) {
        if (!text.starts_with(kLessThanTag)) return PopCharacter(text);
        text.remove_prefix(kLessThanTag.size());
        return '<';
    }

    std::vector<Color> colors;
    bool bold = false;
};

}  // namespace

void TextLayout::Shape(const std::string& text, const Settings& settings) {
    if (settings == shapedWith && text == shapedText) return;
    shapedText = text;
    shapedWith = settings;
    glyphs.clear();

    const auto& fonts = LoadAsset<FontTable>("data/fonts.json");
    const bool bold = settings.style == FontStyle::Bold;
    ellipsis = fonts.Find(U'…', settings.typeface, bold);
    Markup markup;
    for (std::string_view rest = text; !rest.empty();) {
        if (settings.readTags && markup.TakeTag(rest)) continue;
        char32_t character = settings.readTags ? markup.TakeCharacter(rest) : PopCharacter(rest);
        // Tabs and other control characters become spaces, where a line may also break.
        if (character < ' ' && character != '\n') character = ' ';

        Glyph glyph = fonts.Find(character, settings.typeface, bold || markup.bold);
        if (!markup.colors.empty()) glyph.color = markup.colors.back();
        // Kerning widens or narrows the glyph before, and only between two glyphs of one face.
        if (!glyphs.empty() && glyphs.back().face == glyph.face)
            glyphs.back().advance += glyph.face->Kerning(glyphs.back().character, character);
        glyphs.push_back(glyph);
    }
}

const std::vector<TextLayout::Line>& TextLayout::Break(float width, bool wrap, int mostLines) {
    width += kSlack;
    lines.clear();
    // Running up to and including the size gives an empty text one line, and a text that ends in a
    // line break an empty last one.
    for (std::size_t next = 0; next <= glyphs.size();) {
        // The last allowed line is not wrapped: it takes all up to the next line break, and
        // CutShort trims it.
        const bool last = std::ssize(lines) + 1 >= mostLines;
        Line& line = lines.emplace_back(TakeLine(next, width, wrap && !last));
        const bool more = line.end < glyphs.size();
        // The space or line break at which a line ends belongs to neither line.
        next = line.end + (!more || glyphs[line.end].character == ' ' || glyphs[line.end].character == '\n');
        // A wrapped line may be too wide only by a single glyph that is wider than the room, and
        // stays whole.
        if ((line.width > width && !(wrap && !last)) || (last && more)) CutShort(line, width);
        if (last) break;
    }
    return lines;
}

float TextLayout::Baseline() const {
    // With capitals 0.7 high the baseline lies at (1.25 + 0.7) / 2 = 0.975, leaving 0.275 above
    // and below them.
    return (kLineHeight + ellipsis.face->CapHeight()) / 2;
}

TextLayout::Line TextLayout::TakeLine(std::size_t first, float width, bool wrap) const {
    Line line{first, first, 0};
    std::optional<Line> atLastSpace;
    for (; line.end < glyphs.size() && glyphs[line.end].character != '\n'; line.width += glyphs[line.end++].advance) {
        // Stored before the space is added, so neither its index nor its width counts. A space
        // that itself overflows also ends the line here.
        if (glyphs[line.end].character == ' ') atLastSpace = line;
        // A line takes at least one glyph before it wraps for width, or Break would not advance. A
        // word too long for the line breaks in its middle.
        if (wrap && line.end > first && line.width + glyphs[line.end].advance > width)
            return atLastSpace.value_or(line);
    }
    return line;
}

void TextLayout::CutShort(Line& line, float width) const {
    line.cutShort = true;
    line.width += ellipsis.advance;
    // For a width of 5, a line of 6 glyphs of 1 and an ellipsis of 1 make 7, so two glyphs go.
    // Spaces before the ellipsis go too; at worst it stands alone.
    while (line.end > line.first && (line.width > width || glyphs[line.end - 1].character == ' '))
        line.width -= glyphs[--line.end].advance;
}

std::string EscapeTags(std::string_view text) {
    std::string escaped;
    // Replacing '<' is enough, as no tag can begin without it. Only a text shaped with `readTags`
    // turns it back.
    for (const char c : text) c == '<' ? escaped += kLessThanTag : escaped += c;
    return escaped;
}

}  // namespace Quorvane
