/*
 * Adapts a pair of functions to the tween player. `Begin` calls `start` to obtain the motion,
 * which `Show` and `Rewind` then call with a progress, so it must run before them.
 */
#include "engine/tween/motion.h"

#include <utility>

#include "engine/tween/tween_player.h"

namespace engine::detail {
namespace {

/// Plays one motion through its ease.
class MotionPlayer final : public TweenPlayer {
public:
    MotionPlayer(const Entity& subject, float seconds, MotionStart start)
        : TweenPlayer(subject, seconds), start(std::move(start)) {}

private:
    void Begin() override { motion = start(relative); }

    void Show(double time, int pass) override {
        const bool returning = loop == Loop::Yoyo && pass % 2 == 1;
        // A tween without length would divide by zero, so it jumps to its end, or to its start on
        // a returning pass.
        const float fraction = static_cast<float>(length > 0 ? time / length : !returning);
        // Each finished pass adds a whole change: halfway through pass 2, a linear ease gives 2.5.
        const float passesBehind = loop == Loop::Continue ? static_cast<float>(pass) : 0;
        motion(passesBehind + EaseValue(ease, fraction, overshoot));
    }

    void Rewind() override { motion(0); }

    MotionStart start;
    Motion motion;
};

}  // namespace

Tween PlayMotion(const Entity& subject, Role role, float seconds, MotionStart start) {
    return Schedule(std::make_unique<MotionPlayer>(subject, seconds, std::move(start)),
                    role == Role::Target);
}

}  // namespace engine::detail
