/*
 * Sets the scale from a sine of the game time and adds a little rotation in each update.
 */
#include "pipe_board/specials/bubble_float.h"

#include <cmath>

#include "engine/core/time.h"

namespace game {

using namespace engine;

void BubbleFloat::OnStart() {
    initialPosition = Object().Position();
    initialScale = Object().LocalScale();
}

void BubbleFloat::OnUpdate() {
    const auto wave = static_cast<float>(std::sin(Time::Now() * scaleSpeed));
    // Taken from the starting scale, so the pulse cannot drift: 0.05 swings between 0.95 and 1.05
    // of it.
    Object().SetLocalScale(initialScale * (1 + scaleAmount * wave));
    Object().RotateBy({0, 0, rotationSpeed * Time::Delta()});
}

}  // namespace game
