/*
 * Keeps objects in idle motion: two turn by a step for each frame's time, one takes its place from
 * the clock, and one hands its scaling to an endless tween.
 */
#include "foundation/visuals/idle_motions.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace game {

void AutoRotate::OnUpdate() {
    Object().RotateBy(RotateAngle * engine::Time::Delta());
}

void AutoRotary::OnUpdate() {
    Object().RotateBy(vector * engine::Time::Delta());
}

void Rulemovement::OnStart() {
    oldPostion = Position();
}

void Rulemovement::OnUpdate() {
    const auto now = static_cast<float>(engine::Time::Now());
    // The phase comes from the game clock, so objects with equal settings drift in step, whenever
    // they started.
    const engine::Vec3 drift{engine::PingPong(now * x_speed, x_length),
                             engine::PingPong(now * y_speed, y_length), 0};
    Object().SetPosition(oldPostion + drift);
}

void DoScaleLoop::OnStart() {
    originalScale = Object().LocalScale();
    engine::TweenScale(Object(), originalScale * scaleMultiplier, duration)
        .Eased(ease)
        .Looped(engine::Forever, engine::Loop::Yoyo);
}

}  // namespace game
