/*
 * Keeps the window's size in pixels and derives the screen's height, scale and placement from it
 * at each call, so nothing else needs refreshing after Resize.
 */
#include "engine/core/screen.h"

#include <algorithm>

namespace engine::Screen {
namespace {

Vec2i windowPixels{Width, MinHeight};

}  // namespace

Vec2 Size() {
    return {Width, std::clamp(Width * windowPixels.y / windowPixels.x, MinHeight, MaxHeight)};
}

Vec2i WindowPixels() {
    return windowPixels;
}

float PixelsPerUnit() {
    return std::min(windowPixels.x / Width, windowPixels.y / Height());
}

Rect PixelArea() {
    // A 2160 x 1920 window clamps the height to 1920, so the scale is 1 and each side bar is 540
    // pixels.
    const Vec2 size = glm::max(glm::round(Size() * PixelsPerUnit()), 1.0f);
    return {glm::floor((Vec2(windowPixels) - size) / 2.0f), size};
}

Vec2 FromWindow(Vec2 pixel) {
    const Rect area = PixelArea();
    return (Vec2{pixel.x, windowPixels.y - pixel.y} - area.min) / area.size * Size();
}

void Resize(Vec2i pixels) {
    // Size divides by the width, so zero must not get through.
    pixels = glm::max(pixels, 1);
    if (pixels == windowPixels) return;
    windowPixels = pixels;
    OnResized().RaiseGuarded("a change of the screen's size");
}

Event<>& OnResized() {
    static Event<> event;
    return event;
}

}  // namespace engine::Screen
