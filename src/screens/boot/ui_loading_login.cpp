/*
 * Runs the boot as a chain: `Boot` waits for the load, `Fill` animates the bar, and `Finish`
 * closes the iris and releases the menu. The bar plays an animation of its own length and does not
 * follow the load's progress.
 */
#include "screens/boot/ui_loading_login.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/net/analytics.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/scenes/scene_name.h"
#include "screens/boot/ui_fade_scene.h"

namespace game {

using namespace engine;

namespace {

constexpr int FrameRate = 60;
/// What a load with its activation held back reports once the scene is ready.
constexpr float Prepared = 0.9f;
constexpr float PauseSeconds = 0.25f;
constexpr Vec3 IrisClosesOn{0, -1, 0};

}  // namespace

std::string LoadingPercentText(float progress) {
    return fmt::format("{0}%", RoundToInt(progress * 100));
}

void UILoadingLogin::OnCreate() {
    Time::SetTargetFrameRate(FrameRate);
}

void UILoadingLogin::OnStart() {
    StartRoutine(Boot());
}

Routine UILoadingLogin::Boot() {
    InitializeAnalytics();
    asyncLoad = LoadSceneInBackground(SceneName::Main_Menu);
    // Must be off before the wait below, or the menu would take over as soon as it is loaded.
    asyncLoad->allowActivation = false;
    Show(0);
    while (asyncLoad->Progress() < Prepared) co_await NextFrame();
    co_await Seconds(PauseSeconds);
    Fill();
}

void UILoadingLogin::Fill() {
    TweenValue(*this, 0.0f, 1.0f, timeToFill, [this](float progress) { Show(progress); })
        .Eased(ease)
        .OnComplete([this] { Finish(); });
}

void UILoadingLogin::Show(float progress) {
    loadingBar->SetValue(progress);
    txtPercent->SetText(LoadingPercentText(progress));
}

void UILoadingLogin::Finish() {
    Show(1);
    const Ref<UIFadeScene> iris = UIFadeScene::Instance();
    if (!iris) return;
    // The callback shares ownership of the load, so it needs nothing from this component.
    iris->FadeIn(IrisClosesOn, [load = asyncLoad] { load->allowActivation = true; });
}

}  // namespace game
