#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

/// The screen in the game's own units: 1080 wide and 1920 to 2400 high, following the window's
/// shape, with bars outside that range. The origin is the bottom left.
namespace engine::Screen {

inline constexpr float Width = 1080;
inline constexpr float MinHeight = 1920;
inline constexpr float MaxHeight = 2400;

Vec2 Size();
inline float Height() {
    return Size().y;
}

/// 1080 x 1920 at first.
Vec2i WindowPixels();
/// The part of the window that the screen covers, in whole pixels from its bottom left.
Rect PixelArea();
float PixelsPerUnit();
/// From pixels counted from the window's top left.
Vec2 FromWindow(Vec2 pixel);

void Resize(Vec2i windowPixels);
Event<>& OnResized();

}  // namespace engine::Screen
