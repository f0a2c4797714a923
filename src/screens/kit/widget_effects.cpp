/*
 * Drives three effects from component callbacks: a delayed growth, a delayed fade that ends by
 * hiding the object, and a line that follows two objects on each update. The growth and the fade
 * set their starting look again at every enable, so the object can be shown repeatedly.
 */
#include "screens/kit/widget_effects.h"

#include "engine/core/log.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace game {

void DoScaleDelay::OnEnable() {
    constexpr float GrowSeconds = 0.25f;
    Object().SetLocalScale(0);
    // An object made at scale 0 would grow to nothing, so it grows to 1 instead.
    const engine::Vec3 size = orgScale == engine::Vec3{0} ? engine::Vec3{1} : orgScale;
    engine::TweenScale(Object(), size, GrowSeconds).Eased(ease).Delayed(delay).InRealTime();
}

void FadeHide::OnCreate() {
    originalScale = Object().LocalScale();
    img = Get<engine::Image>();
}

void FadeHide::OnEnable() {
    // With `scaleToZero`, the last fade left the object at scale 0.
    Object().SetLocalScale(originalScale);
    if (!img) return engine::LogError("FadeHide on {} has no image to fade", Object().name);
    img->color.a = 1;
    tweens.Add(engine::DelayedCall(*this, delay, [this] { Fade(); }).InRealTime());
}

void FadeHide::Fade() {
    if (scaleToZero) tweens.Add(engine::TweenScale(Object(), 0, duration));
    tweens.Add(
        engine::TweenFade(*img, 0, duration).OnComplete([this] { Object().SetActive(false); }));
}

void LineRendererControl::OnUpdate() {
    const auto line = Get<engine::LineRenderer>();
    if (!line) return;
    line->SetEnabled(pointA && pointB);
    // The line is enabled only when both ends are set, so neither reference is empty here.
    if (line->Enabled()) line->points = {pointA->Position(), pointB->Position()};
}

void LineRendererControl::OnDisable() {
    if (const auto line = Get<engine::LineRenderer>()) line->SetEnabled(false);
}

}  // namespace game
