#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/batch.h"

namespace engine {
namespace {

/// A line across the image: where it lies in the rectangle, and where in the sprite, as a fraction
/// from the left or the bottom.
struct Edge {
    float at = 0;
    float inSprite = 0;
};

/// The two ends of one axis, and the inner edges of its borders between them.
using Slices = std::array<Edge, 4>;

/// Adds pieces of one sprite, given in its object's space, to a batch.
struct Brush {
    Batch& batch;
    const Sprite& sprite;
    Paint paint;
    Mat4 matrix;
    Color color;

    BatchVertex Corner(Edge x, Edge y) const {
        return {Vec3{matrix * Vec4{x.at, y.at, 0, 1}},
                sprite.uv.min + sprite.uv.size * Vec2{x.inSprite, 1 - y.inSprite}, color};
    }
};

Rect FitShape(const Rect& area, Vec2 shape) {
    const Vec2 size = shape * std::min(area.size.x / shape.x, area.size.y / shape.y);
    return {area.Center() - size / 2.0f, size};
}

float BordersAlong(const Sprite& sprite, int axis) {
    return sprite.border[axis] + sprite.border[axis + 2];
}

/// One scale for both axes, so that round corners stay round.
float FitBorders(const Sprite& sprite, Vec2 room, float scale) {
    for (const int axis : {0, 1}) {
        const float borders = BordersAlong(sprite, axis);
        if (borders > 0) scale = std::min(scale, room[axis] / borders);
    }
    return scale;
}

Slices Slice(const Sprite& sprite, int axis, float from, float to, float scale) {
    const float low = sprite.border[axis];
    const float high = sprite.border[axis + 2];
    const float whole = sprite.size[axis];
    return {{{from, 0},
             {from + low * scale, low > 0 ? low / whole : 0},
             {to - high * scale, high > 0 ? 1 - high / whole : 1},
             {to, 1}}};
}

Edge EdgeAt(const Slices& slices, float at) {
    std::size_t i = 1;
    while (i < slices.size() - 1 && slices[i].at < at) ++i;
    const Edge before = slices[i - 1];
    const Edge after = slices[i];
    return {at, Lerp(before.inSprite, after.inSprite, InverseLerp(before.at, after.at, at))};
}

/// What is left of `whole` at a fill amount.
Slices Shorten(const Slices& whole, float amount, bool reversed) {
    const float length = whole[3].at - whole[0].at;
    const float missing = length * (1 - amount);

    // The middle gives way first. A bar that is shorter than its two ends is cut.
    Slices slices = whole;
    const bool hasEnds = whole[1].at > whole[0].at || whole[3].at > whole[2].at;
    const float squeeze = hasEnds ? std::min(missing, whole[2].at - whole[1].at) : 0;
    for (const int i : {0, 1}) {
        if (reversed) {
            slices[i].at += squeeze;
        } else {
            slices[i + 2].at -= squeeze;
        }
    }
    const Edge cut = EdgeAt(slices, reversed ? whole[0].at + missing : whole[3].at - missing);
    for (Edge& edge : slices) {
        if (reversed ? edge.at < cut.at : edge.at > cut.at) edge = cut;
    }
    return slices;
}

/// How many times more tightly than its borders the middle of an axis is drawn, and at least 1.
float MiddleSqueeze(const Sprite& sprite, int axis, const Slices& slices, float scale) {
    const float room = slices[2].at - slices[1].at;
    if (room <= 0 || BordersAlong(sprite, 0) + BordersAlong(sprite, 1) <= 0) return 1;
    const float natural = (slices[2].inSprite - slices[1].inSprite) * sprite.size[axis] * scale;
    return std::max(natural / room, 1.0f);
}

void DrawSlices(const Brush& brush, const Slices& x, const Slices& y, float scale) {
    const Vec2 squeeze{MiddleSqueeze(brush.sprite, 0, x, scale),
                       MiddleSqueeze(brush.sprite, 1, y, scale)};
    Paint paint = brush.paint;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (x[column + 1].at <= x[column].at || y[row + 1].at <= y[row].at) continue;
            const std::array corners{
                brush.Corner(x[column], y[row]), brush.Corner(x[column], y[row + 1]),
                brush.Corner(x[column + 1], y[row + 1]), brush.Corner(x[column + 1], y[row])};
            // A side that is squeezed along its length would get a smaller level than the corners
            // beside it, and so blur across its width.
            paint.mipBias =
                -std::log2(std::max(column == 1 ? squeeze.x : 1, row == 1 ? squeeze.y : 1));
            brush.batch.AddQuad(paint, corners);
        }
    }
}

/// A fan of eighths, each of which ends on one straight side of the rectangle.
void DrawSector(const Brush& brush, const Rect& area, float amount, bool reversed) {
    const auto corner = [&](Vec2 fraction) {
        const Vec2 at = area.min + area.size * fraction;
        return brush.Corner({at.x, fraction.x}, {at.y, fraction.y});
    };
    const auto rim = [&](float turns) {
        const float angle = turns * (reversed ? -2 : 2) * Pi;
        const Vec2 way{std::sin(angle), std::cos(angle)};
        return corner(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    };
    constexpr float Eighth = 0.125f;
    constexpr std::array<std::uint32_t, 3> Triangle{0, 1, 2};
    for (int i = 0; i * Eighth < amount; ++i) {
        const std::array corners{corner(Vec2{0.5f}), rim(i * Eighth),
                                 rim(std::min((i + 1) * Eighth, amount))};
        brush.batch.AddTriangles(brush.paint, corners, Triangle);
    }
}

}  // namespace

void Image::Draw(Batch& batch, Color tint) const {
    const float amount = Clamp01(fillAmount);
    Rect area = Object().Rect().LocalRect();
    if (amount == 0 || color.a * tint.a <= 0 || area.size.x <= 0 || area.size.y <= 0) return;
    if (preserveAspect && sprite) area = FitShape(area, sprite->size);

    const Sprite& shown = sprite ? *sprite : WhiteSprite();
    const Brush brush{
        batch, shown, {shown.texture, material.get()}, Object().WorldMatrix(), color * tint};
    if (fill == Fill::Radial) return DrawSector(brush, area, amount, fillReversed);

    const float scale = FitBorders(shown, area.size, borderScale);
    Slices x = Slice(shown, 0, area.min.x, area.Max().x, scale);
    Slices y = Slice(shown, 1, area.min.y, area.Max().y, scale);
    if (amount < 1) {
        Slices& filled = fill == Fill::Horizontal ? x : y;
        filled = Shorten(filled, amount, fillReversed);
    }
    DrawSlices(brush, x, y, scale);
}

Vec2 Image::PreferredSize(float /*width*/) const {
    return sprite ? sprite->size : Vec2{0};
}

}  // namespace engine
