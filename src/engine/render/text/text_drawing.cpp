/*
 * Turns laid-out letters into quads, with all outlines drawn first so that none covers a
 * neighbour's letter. For each glyph it picks a size to rasterize, snaps the pen if the text sits
 * on whole pixels, asks the shared GlyphSheet for the shape and scales the result back to layout
 * units. The painter holds references to its arguments and must not outlive the DrawText call that
 * makes it.
 */
#include "engine/render/text/text_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/batch.h"
#include "engine/render/text/glyph_sheet.h"

namespace engine {
namespace {

// In pixels to the em.
constexpr float SmallestVisible = 1;
constexpr float SmallestBucket = 8;
/// Below this, rounding each letter to a whole pixel would space a word unevenly.
constexpr float FineSpacingBelow = 40;
constexpr float BucketsPerDoubling = 3;

// In ems.
constexpr float UnderlineBottom = -0.2f;
constexpr float UnderlineThickness = 0.08f;

// Rounds up to one of three sizes per doubling, so text that grows or shrinks smoothly reuses a
// few shapes: 24 pixels gives 25.4, and anything up to 8 gives 8.
float Bucket(float pixels) {
    const float steps = std::ceil(std::log2(std::max(pixels, SmallestBucket)) * BucketsPerDoubling);
    return std::exp2(steps / BucketsPerDoubling);
}

/// The colour of a letter `height` ems above its baseline.
Color GradientAt(const TextGradient& gradient, float height) {
    // Twice the middle is the height of the capitals, so the top colour is reached at 0.73 ems and
    // the halfway mix at 0.365.
    return Lerp(gradient.bottom, gradient.top, height / (2 * Font::Middle));
}

/// Draws the letters of one text.
class LetterPainter {
public:
    LetterPainter(Batch& batch, const TextStyle& style, const TextPlacement& placement,
                  const TextColors& colors)
        : batch(batch), style(style), placement(placement), colors(colors) {}

    void DrawOutline(const PlacedLetter& placed) {
        if (placed.letter.sprite) return;
        // The tint's alpha is left out here because LetterColor brings it in below; otherwise it
        // would count twice.
        Color color = style.outlineColor * colors.tint.WithAlpha(1);
        // Neighbours' outlines overlap, which would show if they faded no faster than the letters.
        const float alpha = Clamp01(LetterColor(placed).a);
        // The alpha is raised to the power 1.5: at 0.25 the outline keeps 0.125.
        color.a *= alpha * std::sqrt(alpha);
        DrawGlyph(placed, true, color, nullptr);
        if (placed.letter.underlined) DrawUnderline(placed, Font::OutlineReach * 0.6f, color);
    }

    void DrawLetter(const PlacedLetter& placed) {
        if (const Sprite* sprite = placed.letter.sprite) {
            // A sprite fades with the text but takes neither the text's colour nor a tag's.
            const Color color = colors.tint.WithAlpha(colors.tint.a * colors.text.a);
            batch.AddSprite(*sprite, placed.SpriteArea(), matrix, color, colors.material);
            return;
        }
        const Color color = LetterColor(placed);
        // A colour tag wins over the gradient.
        const auto* gradient = style.gradient && !placed.letter.color ? &*style.gradient : nullptr;
        DrawGlyph(placed, false, color, gradient);
        if (!placed.letter.underlined) return;
        // The line lies below the baseline, so it takes the gradient's bottom colour.
        DrawUnderline(placed, 0, gradient ? color * gradient->bottom : color);
    }

private:
    Color LetterColor(const PlacedLetter& placed) const {
        const auto& tagged = placed.letter.color;
        // A tag replaces the text's colour, but the text's alpha still applies, so tagged letters
        // fade with the rest.
        return (tagged ? tagged->WithAlpha(tagged->a * colors.text.a) : colors.text) * colors.tint;
    }

    void DrawGlyph(const PlacedLetter& placed, bool outline, Color color,
                   const TextGradient* gradient) {
        const float pixels = placed.size * placement.pixelsPerUnit;
        // Written as a negated comparison so that a size that is not a number is skipped as well.
        if (placed.letter.code == ' ' || !(pixels >= SmallestVisible)) return;
        // Only text on whole pixels and within the sheet's limit is rasterized at its own size;
        // the rest uses a bucket and is scaled.
        const bool exact = placement.onPixels && pixels <= sizeLimit;
        const float em = exact ? pixels : std::min(Bucket(pixels), sizeLimit);
        GlyphShape shape{.glyph = placed.glyph,
                         .size = static_cast<std::uint16_t>(em * GlyphShape::Steps + 0.5f),
                         .bold = placed.letter.bold,
                         .outline = outline};
        // Must come before the lookup, because it sets the shift in the shape.
        const Vec2 pen = exact ? SnapPen(placed.pen, shape) : placed.pen;
        const GlyphSheet::Entry entry = sheet.Find(shape);
        // Either the glyph has no ink or the sheet had no room for it.
        if (entry.area.size.x == 0) return;

        // The sheet's pixels are scaled back to layout units: a letter of size 10 rasterized at 20
        // pixels gives 0.5.
        const float unitsPerTexel = placed.size / em;
        const auto colorAt = [&](float y) {
            return gradient ? color * GradientAt(*gradient, y / em) : color;
        };
        AddQuad({pen + entry.area.min * unitsPerTexel, entry.area.size * unitsPerTexel}, entry.uv,
                colorAt(entry.area.min.y), colorAt(entry.area.Max().y));
    }

    /// Moves the pen to a whole pixel; small glyphs make up for it by half pixels in their shape.
    Vec2 SnapPen(Vec2 pen, GlyphShape& shape) const {
        const Vec2 pixel = pen * placement.pixelsPerUnit;
        const bool fine = shape.size < FineSpacingBelow * GlyphShape::Steps;
        // At 10.6 a small glyph rounds to 10.5, so the pen goes to 10 and the shape is shifted by
        // 2 steps; a large one goes to 11 with no shift.
        const float x = fine ? std::round(pixel.x * 2) / 2 : std::round(pixel.x);
        shape.shift = x == std::floor(x) ? 0 : GlyphShape::Steps / 2;
        return Vec2{std::floor(x), std::round(pixel.y)} / placement.pixelsPerUnit;
    }

    void AddQuad(const Rect& area, const Rect& uv, Color bottom, Color top) {
        const auto at = [&](float x, float y) { return Vec3{matrix * Vec4{x, y, 0, 1}}; };
        const Vec2 max = area.Max();
        // Layout y points up and the sheet's y points down, so the lower corners take the larger
        // texture coordinate.
        const std::array<BatchVertex, 4> corners{{
            {at(area.min.x, area.min.y), {uv.min.x, uv.Max().y}, bottom},
            {at(area.min.x, max.y), uv.min, top},
            {at(max.x, max.y), {uv.Max().x, uv.min.y}, top},
            {at(max.x, area.min.y), uv.Max(), bottom},
        }};
        batch.AddQuad({nullptr, colors.material}, corners);
    }

    /// `margin` is in ems.
    void DrawUnderline(const PlacedLetter& placed, float margin, Color color) {
        const Rect area{
            placed.pen + (Vec2{0, UnderlineBottom} - margin) * placed.size,
            Vec2{placed.advance, UnderlineThickness * placed.size} + 2 * margin * placed.size};
        batch.AddSprite(WhiteSprite(), area, matrix, color, colors.material);
    }

    Batch& batch;
    const TextStyle& style;
    const TextPlacement& placement;
    const TextColors& colors;
    // Members are set up in the order declared, so this must stay below `placement`, and
    // `sizeLimit` below `sheet`.
    const Mat4& matrix = placement.matrix;
    GlyphSheet& sheet = GlyphSheet::Shared();
    float sizeLimit = sheet.SizeLimit();
};

}  // namespace

void DrawText(Batch& batch, const TextLayout& layout, const TextStyle& style,
              const TextPlacement& placement, const TextColors& colors) {
    // Leaves before a painter is made, so invisible text adds nothing to the glyph sheet.
    if (layout.letters.empty() || colors.text.a * colors.tint.a <= 0) return;
    LetterPainter painter(batch, style, placement, colors);
    if (style.outline) {
        for (const PlacedLetter& letter : layout.letters) painter.DrawOutline(letter);
    }
    for (const PlacedLetter& letter : layout.letters) painter.DrawLetter(letter);
}

}  // namespace engine
