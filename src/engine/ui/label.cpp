/*
 * Draws a block of text in its object's rectangle and measures the room it would like. Drawing and
 * `LaidOut` ask the block for the same layout, made for the present style and rectangle size. A
 * changed text marks the parent's layout as due, and a keeper hears of the label's end from
 * whichever of `OnDestroy` and the destructor runs first.
 */
#include "engine/ui/label.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/text/text_drawing.h"
#include "engine/ui/layouts.h"

namespace engine {
namespace {

// The first two columns are where the x and y axes end up, so leaving both in place rules out
// turning and scaling.
bool OnlyMoves(const Mat4& matrix) {
    constexpr float Tolerance = 1e-4f;
    return Distance(matrix[0], Right) < Tolerance && Distance(matrix[1], Up) < Tolerance;
}

// At 1.5 pixels per unit, 10.5 becomes 15.75, rounds to 16 and returns as about 10.67.
Vec2 NearestPixel(Vec2 point) {
    const Vec2 pixelsPerUnit = Screen::PixelArea().size / Screen::Size();
    return glm::round(point * pixelsPerUnit) / pixelsPerUnit;
}

}  // namespace

void Label::SetText(std::string text) {
    if (text == Text()) return;
    block.SetText(std::move(text));
    // A row or a column may be sizing this label to its text.
    if (!Get<LayoutItem>() || !Object().Parent()) return;
    if (const auto layout = Object().Parent()->Get<Layout>()) layout->MarkDue();
}

const TextLayout& Label::LaidOut() const {
    return block.LaidOut(style, Box().size);
}

void Label::Draw(Batch& batch, Color tint) const {
    const Rect box = Box();
    Mat4 matrix = glm::translate(Object().WorldMatrix(), Vec3{box.min, 0});
    const bool onPixels = OnlyMoves(matrix);
    if (onPixels) matrix[3] = Vec4{NearestPixel(matrix[3]), matrix[3].z, 1};
    // When the axes are scaled differently, the larger counts: 2 and 3 give 3.
    const float scale = onPixels ? 1 : std::max(Length(matrix[0]), Length(matrix[1]));
    DrawText(batch, block.LaidOut(style, box.size), style,
             {matrix, scale * Screen::PixelsPerUnit(), onPixels}, {color, tint});
}

Vec2 Label::PreferredSize(float width) const {
    TextStyle fullSize = style;
    fullSize.shrink = false;
    return LayOutText(Text(), fullSize, {width, 0}).bounds.size;
}

Label::~Label() {
    TellKeeper();
}

void Label::OnDestroy() {
    TellKeeper();
}

void Label::TellKeeper() {
    // The keeper is cleared before the call, so the second of the two callers finds nothing to
    // tell.
    if (const Lost lost = std::exchange(keeper.lost, nullptr)) lost(*this, keeper.place);
}

Rect Label::Box() const {
    return Object().HasRect() ? Object().Rect().LocalRect() : Rect{};
}

}  // namespace engine
