/*
 * Sets rich text in a box in three passes: letters are measured at a size of 1, broken into lines,
 * then scaled and given pens. Because the measurements are in ems, one set of letters serves each
 * size that shrinking tries. Lines are ranges of indexes into those letters, so the list must not
 * change between breaking and placing. The origin is the box's lower left corner and y points up.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>

#include "engine/render/sprite.h"

namespace engine {
namespace {

// In ems.
constexpr float SpriteHeight = 1.15f;
constexpr float SpriteMargin = 0.06f;

constexpr float LargestLength = 1e5f;
/// Lets a text fit the very size that it asked for, whatever the rounding.
constexpr float Slack = 0.01f;
constexpr int ShrinkTries = 8;

using Letters = std::vector<PlacedLetter>;

/// Lengths are in ems of the text's size.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float scale = 1;
};

// The extent is in ems as well. A caller multiplies it by the size in use.
struct Lines {
    std::vector<Line> all;
    Vec2 extent{0};
    bool splitAWord = false;
};

// A NaN fails the comparison and becomes 0, as a negative length does, which for a side of the box
// means no limit. Infinity becomes `LargestLength`.
float Sane(float length) {
    return length > 0 ? std::min(length, LargestLength) : 0;
}

// Keeps the sprite's proportions: one of 64 by 32 pixels is 1.15 * 64 / 32 = 2.3 ems wide.
float SpriteWidth(const Sprite& sprite) {
    return SpriteHeight * sprite.size.x / sprite.size.y;
}

/// The letters at a size of 1, not yet placed.
Letters Measure(std::string_view text) {
    const std::vector<RichLetter> parsed = ParseRichText(text);
    Letters letters;
    letters.reserve(parsed.size());
    for (const RichLetter& letter : parsed) {
        PlacedLetter& placed =
            letters.emplace_back(PlacedLetter{.letter = letter, .size = letter.scale});
        if (letter.sprite) {
            placed.advance = SpriteWidth(*letter.sprite) + 2 * SpriteMargin;
        } else if (letter.code != '\n') {
            // A line break skips this, so its advance stays 0.
            placed.glyph = Font::GlyphOf(letter.code);
            placed.advance = Font::Advance(placed.glyph) + (letter.bold ? Font::BoldGain : 0);
        }
        placed.advance *= letter.scale;
    }
    return letters;
}

bool IsIdeographic(char32_t code) {
    return code >= 0x3040 && code <= 0x9FFF;
}

// A hyphen allows a break before letters but not before digits, which lie below 'A': "well-known"
// may break, "-5" may not.
bool MayBreakBetween(char32_t before, char32_t after) {
    return before == ' ' || IsIdeographic(after) || (before == '-' && after >= 'A');
}

/// Where the line that starts at `begin` ends: at a line break, or at the first letter of the next.
size_t LineEnd(const Letters& letters, size_t begin, float room, bool& splitAWord) {
    // A value equal to `begin` means that no break has been found yet.
    size_t lastBreak = begin;
    float width = 0;
    for (size_t i = begin; i < letters.size(); ++i) {
        const char32_t code = letters[i].letter.code;
        if (code == '\n') return i;
        width += letters[i].advance;
        // A space may hang over the edge, and the first letter is taken however narrow the room,
        // so that each line moves forward. With a room of 5 and advances of 1, "aaa bbb" overflows
        // at index 5 and breaks at 4. `BreakLines` then drops the space at 3.
        if (code == ' ' || i == begin) continue;
        if (MayBreakBetween(letters[i - 1].letter.code, code)) lastBreak = i;
        if (room == 0 || width <= room) continue;
        if (lastBreak != begin) return lastBreak;
        splitAWord = true;
        return i;
    }
    return letters.size();
}

Line MakeLine(const Letters& letters, size_t begin, size_t end) {
    // An empty line is as high as one of normal letters. Others start from 0, so a line of small
    // letters alone is lower.
    Line line{begin, end, 0, begin == end ? 1.0f : 0.0f};
    for (size_t i = begin; i < end; ++i) {
        line.width += letters[i].advance;
        line.scale = std::max(line.scale, letters[i].size);
    }
    return line;
}

float SpacedHeight(const Line& line, const TextStyle& style) {
    return line.scale * Font::LineHeight * Sane(style.lineSpacing);
}

Lines BreakLines(const Letters& letters, const TextStyle& style, float size, float width) {
    const float room = style.wrap && width > 0 ? (width + Slack) / size : 0;
    Lines lines;
    // `begin` may equal the letter count: a text that ends in a line break gets one more, empty
    // line.
    for (size_t begin = 0; begin <= letters.size();) {
        size_t end = LineEnd(letters, begin, room, lines.splitAWord);
        const bool wrapped = end < letters.size() && letters[end].letter.code != '\n';
        // A line break is skipped, while a wrapped line's successor starts at the very letter that
        // did not fit.
        const size_t next = wrapped ? end : end + 1;
        while (wrapped && end > begin && letters[end - 1].letter.code == ' ') --end;
        const Line& line = lines.all.emplace_back(MakeLine(letters, begin, end));
        const bool last = next > letters.size();
        lines.extent.x = std::max(lines.extent.x, line.width);
        lines.extent.y += last ? line.scale * Font::LineHeight : SpacedHeight(line, style);
        begin = next;
    }
    return lines;
}

// A split word counts as not fitting, so shrinking goes on until words stay whole or the smallest
// size is reached.
bool Fits(const Letters& letters, const TextStyle& style, float size, Vec2 box) {
    const Lines lines = BreakLines(letters, style, size, box.x);
    const Vec2 extent = lines.extent * size - Slack;
    // The room above and below the letters may reach out of the box.
    const float height = extent.y - (Font::LineHeight - 1) * size;
    return !lines.splitAWord && (box.x == 0 || extent.x <= box.x) &&
           (box.y == 0 || height <= box.y);
}

float FittingSize(const Letters& letters, const TextStyle& style, Vec2 box) {
    float large = Sane(style.size);
    if (!style.shrink || Fits(letters, style, large, box)) return large;
    // The lower bound keeps the size above 0, since `BreakLines` divides by it. A `minSize` above
    // the style's size has no effect.
    float small = std::clamp(Sane(style.minSize), large / 100, large);
    // Each try halves the range: from 12 to 32, eight leave 20 / 256, about 0.08.
    for (int i = 0; i < ShrinkTries; ++i) {
        const float middle = (small + large) / 2;
        (Fits(letters, style, middle, box) ? small : large) = middle;
    }
    // Either a size that was found to fit or the smallest one, which was not tested.
    return small;
}

/// The shares of the spare room that lie to the left of the text and below it.
Vec2 AlignmentOf(const TextStyle& style) {
    // Left, center and right give 0, 0.5 and 1. Top gives 1, as all the spare room is then below.
    return {static_cast<float>(style.align) / 2, 1 - static_cast<float>(style.verticalAlign) / 2};
}

}  // namespace

Rect PlacedLetter::SpriteArea() const {
    return {pen + Vec2{SpriteMargin, Font::Middle - SpriteHeight / 2} * size,
            Vec2{SpriteWidth(*letter.sprite), SpriteHeight} * size};
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    box = {Sane(box.x), Sane(box.y)};
    const Vec2 alignment = AlignmentOf(style);
    const Letters letters = Measure(text);
    if (letters.empty() || Sane(style.size) == 0) return {.bounds = {box * alignment, Vec2{0}}};

    const float size = FittingSize(letters, style, box);
    const Lines lines = BreakLines(letters, style, size, box.x);
    const Vec2 extent = lines.extent * size;
    // A centered text 60 wide starts at 20 in a box of 100, and at -30 when the side is 0.
    TextLayout layout{
        {}, {(box - extent) * alignment, extent}, static_cast<int>(lines.all.size()), size};
    layout.letters.reserve(letters.size());
    float top = layout.bounds.Max().y;
    for (const Line& line : lines.all) {
        // Each line is aligned by its own width. The baseline lies `Font::Middle` below the middle
        // of the line's height, both scaled by its largest letter.
        Vec2 pen{(box.x - line.width * size) * alignment.x,
                 top - (Font::LineHeight / 2 + Font::Middle) * line.scale * size};
        for (size_t i = line.begin; i < line.end; ++i) {
            PlacedLetter& placed = layout.letters.emplace_back(letters[i]);
            placed.pen = pen;
            placed.size *= size;
            placed.advance *= size;
            pen.x += placed.advance;
        }
        top -= SpacedHeight(line, style) * size;
    }
    return layout;
}

}  // namespace engine
