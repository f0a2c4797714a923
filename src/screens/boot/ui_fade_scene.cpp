/*
 * Draws the iris as a scaled mask picture with four black strips around it, and keeps the strips
 * flush with the mask whenever its scale changes. `SetHole` refits them after a jump, and
 * `ScaleHole` on each update of a tween. `FadeIn` sets `fadedInScene` on completion,
 * `RegisterInstance` reads it to choose whether the scene starts covered, and `FadeOutScene`
 * clears it at the end of its opening.
 */
#include "screens/boot/ui_fade_scene.h"

#include <utility>

#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "foundation/scenes/zq_scene_manager.h"

namespace game {

using namespace engine;

namespace {

/// How far the border reaches from the mask, in the iris's space: past any screen at any scale.
constexpr float Beyond = 1000;
/// The border reaches a little under the mask's picture, whose edges are black too, so that no
/// seam shows between them.
constexpr float Overlap = 0.02f;

constexpr Vec3 ClosingFrom{15, 15, 0};
constexpr float Peephole = 0.5f;
constexpr float NarrowingSeconds = 0.5f;
constexpr float PeepholeSeconds = 0.25f;
constexpr float ShuttingSeconds = 0.25f;
constexpr float Opened = 10;

void Place(SceneObject& part, Vec2 center, Vec2 size) {
    RectTransform& rect = part.Rect();
    // Anchored to the middle of the parent, so `center` counts from there.
    rect.SetAnchor(Vec2{0.5f});
    rect.SetSize(size);
    rect.SetAnchoredPosition(center);
}

}  // namespace

void UIFadeScene::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    Supplier<SceneIris>::Register(*this);
    if (!mask || !blackBorder) return;
    mask->SetLocalPosition(Vec3{0});
    SetHole(Vec3{0});
    ShowCover(fadedInScene);
}

void UIFadeScene::UnregisterInstance() {
    ManualSingletonMono::UnregisterInstance();
    // The tween's callbacks use this object, so they must not outlive it.
    if (mask) KillTweensOf(*mask);
}

void UIFadeScene::FadeIn(Vec3 maskPosReset, std::function<void()> onCompleted) {
    mask->SetLocalPosition(maskPosReset);
    ShowCover(true);
    SetHole(ClosingFrom);
    Sequence(*this)
        .Append(ScaleHole(Peephole, NarrowingSeconds))
        .Wait(PeepholeSeconds)
        .Append(ScaleHole(0, ShuttingSeconds))
        .InRealTime()
        .OnComplete([this, done = std::move(onCompleted)] {
            // Set before `done` runs, because `done` may load the next scene.
            fadedInScene = true;
            if (done) done();
        });
}

void UIFadeScene::FadeInScene(std::string sceneName, Vec3 maskPosReset) {
    FadeIn(maskPosReset, [name = std::move(sceneName)] { ZQSceneManager::LoadLevel(name); });
}

void UIFadeScene::FadeOutScene(float timeDelay) {
    mask->SetLocalPosition(Vec3{0});
    SetHole(Vec3{0});
    // The player sees the iris open, so it covers the scene until then.
    ShowCover(true);
    ScaleHole(Opened, timeDelay * 0.5f)
        .Delayed(timeDelay)
        .Eased(easeFadeOut)
        .InRealTime()
        .OnComplete([this] {
            ShowCover(false);
            fadedInScene = false;
        });
}

void UIFadeScene::ShowCover(bool shown) {
    mask->SetActive(shown);
    blackBorder->SetActive(shown);
}

void UIFadeScene::SetHole(Vec3 scale) {
    mask->SetLocalScale(scale);
    FitBorder();
}

void UIFadeScene::FitBorder() {
    const Vec2 at{mask->LocalPosition()};
    // With a mask 2 wide at scale 10, `reach` is 2 * 0.5 * 10 * 0.98 = 9.8 and `across` 504.9: the
    // top strip is 990.2 high and runs from 9.8 to 1000. At scale 0 the top and bottom strips meet
    // at the mask's centre and black out everything. The width stands for the height too, so the
    // mask must be square.
    const float reach = mask->Rect().Size().x * 0.5f * mask->LocalScale().x * (1 - Overlap);
    const float across = (Beyond - reach) * 0.5f + reach;
    const Vec2 wide{2 * Beyond, Beyond - reach};
    const Vec2 tall{Beyond - reach, 2 * reach};
    const auto& [top, bottom, left, right] = borderParts;
    if (top) Place(*top, at + Vec2{0, across}, wide);
    if (bottom) Place(*bottom, at - Vec2{0, across}, wide);
    if (left) Place(*left, at - Vec2{across, 0}, tall);
    if (right) Place(*right, at + Vec2{across, 0}, tall);
}

Tween UIFadeScene::ScaleHole(float to, float seconds) {
    return TweenScale(*mask, to, seconds).OnUpdate([this] { FitBorder(); });
}

}  // namespace game
