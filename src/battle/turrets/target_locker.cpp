/*
 * Strings a fixed set of sprites between a start point and a locked target, and drives their size
 * and opacity with sine waves. The sprites are created once as inactive children; locking and
 * clearing only store the target and switch them on or off. While a target is held, each update
 * reads both ends of the line again, so the markers follow them.
 */
#include "battle/turrets/target_locker.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/helpers/class_extensions.h"

namespace game {
namespace {

constexpr int MarkerSortingOrder = 100;
constexpr float MarkerTilt = 25;

/// Each marker is a radian ahead of the one before.
float Wave(float speed, std::size_t marker) {
    return static_cast<float>(std::sin(engine::Time::Now() * speed + static_cast<double>(marker)));
}

}  // namespace

void TargetLocker::OnCreate() {
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        engine::SceneObject& marker = Object().AddChild(fmt::format("LockIndicator_{}", i));
        marker.SetActive(false);
        // The sprite is handed over only here, so one assigned later does not reach the markers.
        indicators[i] = marker.Add<engine::SpriteRenderer>(SpritePrefab);
        indicators[i]->sortingOrder = MarkerSortingOrder;
        indicators[i]->color = engine::colors::Red.WithAlpha(0.8f);
        // The camera looks across the lane, and would see the markers edge on.
        indicators[i]->billboard = true;
        if (!SpritePrefab) engine::LogWarning("SpritePrefab chưa được gán");
    }
}

void TargetLocker::LockTarget(engine::Ref<engine::SceneObject> target) {
    // A repeated lock on the same target ends here, without another log line.
    if (!target || target == currentTarget || !Object().IsActive()) return;
    currentTarget = target;
    ShowIndicators(true);
    engine::LogInfo("TARGET LOCKED");
}

void TargetLocker::ClearTarget() {
    if (!Object().IsActive()) return;
    currentTarget = {};
    ShowIndicators(false);
}

void TargetLocker::ShowIndicators(bool shown) {
    for (const auto& indicator : indicators) indicator->Object().SetActive(shown);
}

engine::Vec3 TargetLocker::LineStart() const {
    if (begin) return begin->Position();
    engine::LogWarning(
        "Transform 'begin' chưa được gán. Sử dụng transform.position làm điểm bắt đầu.");
    return Position();
}

void TargetLocker::OnUpdate() {
    if (!currentTarget) {
        ShowIndicators(false);
        return;
    }
    const engine::Vec3 start = LineStart();
    const engine::Vec3 end = ClassExtensions::GetCenterHeightPosition(*currentTarget);
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        // The markers stand at 0.25, 0.5 and 0.75 of the way, which leaves both ends free.
        const float along = static_cast<float>(i + 1) * 0.25f;
        const float pulse = 1 + indicatorPulseScale * Wave(indicatorPulseSpeed, i);
        engine::SceneObject& marker = indicators[i]->Object();
        marker.SetPosition(engine::Lerp(start, end, along));
        marker.SetRotation(engine::Euler(MarkerTilt, 0, 0));
        // Markers shrink toward the target: the factors are 1.025, 0.85 and 0.675, before the
        // pulse, which by default swings between 0.85 and 1.15.
        marker.SetLocalScale(pulse * lockIndicatorRadius * engine::Lerp(1.2f, 0.5f, along));
        // The wave from -1 to 1 becomes an alpha from 0 to 1, in place of the one set at creation.
        indicators[i]->color.a = 0.5f + 0.5f * Wave(indicatorFlashSpeed, i);
    }
}

}  // namespace game
