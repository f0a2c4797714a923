/*
 * An animated move starts with `Hold`, which shows the curtain and cancels what was under way,
 * then waits a frame in a routine kept in `pending` before `Slide` moves both panels and the ring.
 * A closing goes through `MoveIn` and ends by loading the scene; an opening goes through `MoveOut`
 * and ends by hiding the content. The hard close skips the animation: it snaps the panels shut and
 * starts the load at once.
 */
#include "screens/boot/ui_screen_close_effect.h"

#include <utility>

#include "battle/flow/tutorial_hooks.h"
#include "engine/core/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "foundation/scenes/zq_scene_manager.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"

namespace game {

using namespace engine;

namespace {

constexpr float MoveSeconds = 1;
constexpr float OpeningDelay = 0.5f;
/// Just short of a full turn clockwise, so that the ring goes all the way round.
constexpr Vec3 FullTurn{0, 0, -359.9f};

/// The battle's own curtain never redirects, or the battle would load itself again and again.
bool RedirectsToTheTutorialBattle() {
    const TutorialHooks* tutorial = TutorialHooks::Find();
    return tutorial && tutorial->IsTutBattle && ActiveSceneName() != SceneName::Battle;
}

void SetY(SceneObject& panel, float y) {
    panel.Rect().SetAnchoredPosition({panel.Rect().AnchoredPosition().x, y});
}

}  // namespace

void UIScreenCloseEffect::OnEnable() {
    // Comes first, since the opening's distance is read from this canvas.
    TakeCanvas();
    if (RedirectsToTheTutorialBattle()) {
        // The curtain stays shut over the load instead of opening on a scene about to be left.
        return HARDCloseScreenUtilSceneLoaded(std::string(SceneName::Battle));
    }
    OpenScreen();
}

void UIScreenCloseEffect::UnregisterInstance() {
    ManualSingletonMono::UnregisterInstance();
    for (const Ref<SceneObject>& part : {topSection, bottomSection, centerCircle}) {
        if (part) KillTweensOf(*part);
    }
}

void UIScreenCloseEffect::CloseScreen(std::string sceneName) {
    Hold();
    const float height = Height();
    // Shifts from where the panels stand: on a canvas 1080 high, a top panel at 0 starts its
    // closing from 1080, one already open at 1080 from 2160. `Slide(0)` takes either to 0 in the
    // same second.
    SetY(*topSection, topSection->Rect().AnchoredPosition().y + height);
    SetY(*bottomSection, bottomSection->Rect().AnchoredPosition().y - height);
    pending = StartRoutine(Closing(std::move(sceneName)));
}

Routine UIScreenCloseEffect::Closing(std::string sceneName) {
    co_await NextFrame();
    MoveIn(std::move(sceneName));
}

void UIScreenCloseEffect::MoveIn(std::string sceneName) {
    PlaySfx(GameSFX::CLOSE_METAL_DOOR);
    closing = Slide(0);
    closing.OnComplete([this, name = std::move(sceneName)] { CloseScreenUtilSceneLoaded(name); });
}

void UIScreenCloseEffect::CloseScreenUtilSceneLoaded(std::string sceneName) {
    uiContent->SetActive(true);
    ZQSceneManager::LoadLevelAsync(sceneName);
}

void UIScreenCloseEffect::HARDCloseScreenUtilSceneLoaded(std::string sceneName) {
    Hold();
    KillAllTweens();
    Shut();
    ZQSceneManager::LoadLevelAsync(sceneName);
}

void UIScreenCloseEffect::OpenScreen(std::function<void()> onComplete) {
    Hold();
    // Wherever the panels stood, the opening starts from closed.
    Shut();
    pending = StartRoutine(Opening(std::move(onComplete)));
}

Routine UIScreenCloseEffect::Opening(std::function<void()> onComplete) {
    co_await NextFrame();
    MoveOut(std::move(onComplete));
}

void UIScreenCloseEffect::MoveOut(std::function<void()> onComplete) {
    PlaySfx(GameSFX::OPEN_METAL_DOOR);
    sequenceClose.Kill();
    sequenceClose = Slide(Height());
    // The sound has already started, so it leads the movement by half a second.
    sequenceClose.Delayed(OpeningDelay);
    sequenceClose.OnComplete([this, done = std::move(onComplete)] {
        if (done) done();
        uiContent->SetActive(false);
    });
}

void UIScreenCloseEffect::SetPanelsToClosedPosition() {
    const auto pixels = static_cast<float>(Screen::WindowPixels().y);
    topSection->Rect().SetAnchoredPosition({0, pixels});
    bottomSection->Rect().SetAnchoredPosition({0, -pixels});
    centerCircle->Rect().SetAnchoredPosition({0, -pixels});
}

void UIScreenCloseEffect::TakeCanvas() {
    const Ref<Canvas> canvas = topSection->GetInParents<Canvas>();
    // A missing canvas leaves the old rectangle in place; with none at all, `Height` falls back to
    // the screen's.
    if (canvas) canvasRect = canvas->Object().Rect();
}

void UIScreenCloseEffect::Hold() {
    uiContent->SetActive(true);
    // Without this, an earlier request still waiting for its frame would start its move on top of
    // the new one.
    pending.Stop();
    sequenceClose.Kill();
    closing.Kill();
    for (const Ref<SceneObject>& part : {topSection, bottomSection, centerCircle}) {
        KillTweensOf(*part);
    }
}

void UIScreenCloseEffect::Shut() {
    SetY(*topSection, 0);
    SetY(*bottomSection, 0);
}

Sequence UIScreenCloseEffect::Slide(float top) {
    // The joined moves run alongside the first. `Slide(1080)` sends the top to 1080 and the bottom
    // to -1080; `Slide(0)` brings both to the seam.
    const Sequence slide =
        Sequence(*this)
            .Append(TweenAnchoredMoveY(*topSection, top, MoveSeconds).Eased(animationEase))
            .Join(TweenAnchoredMoveY(*bottomSection, -top, MoveSeconds).Eased(animationEase))
            .Join(TweenLocalRotate(*centerCircle, FullTurn, MoveSeconds, Turn::Beyond360));
    slide.InRealTime();
    return slide;
}

float UIScreenCloseEffect::Height() const {
    return canvasRect ? canvasRect->Size().y : Screen::Height();
}

}  // namespace game
