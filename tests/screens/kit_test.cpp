/*
 * Runs the shared screen widgets in a small engine scene and checks them after set stretches of
 * simulated time. The scene function adds the services, toast, reward popup and fly-ins, and the
 * tests then reach these through their Instance functions. Since effects play over time, each test
 * triggers one, advances the engine with Run and looks at the state left behind.
 */
#include "content/scenes/kit.h"

#include "content/services.h"
#include "content/theme/theme.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "screens/kit/action_back_ui.h"
#include "screens/kit/reward_claim_popup.h"
#include "screens/kit/ui_floating_text.h"
#include "screens/kit/ui_spawn_collect_item.h"
#include "screens/kit/widget_effects.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;

struct KitTest : test::EngineTest {
    KitTest() {
        RegisterFlyInTemplates();
        RegisterScene({"kit", [] {
                           AddServices(Player::Scratch);
                           AddToast();
                           AddRewardPopup();
                           AddFlyIns(CreateObject("Prefabs").Add<GamePrefabUtils>());
                       }});
        LoadScene("kit");
    }
};

TEST_F(KitTest, ASecondToastStartsAfreshWithItsOwnHold) {
    const UIFloatingText& toast = *UIFloatingText::Instance();
    ShowToast("First");
    Run(1.45f);
    // Makes sure the first toast is already fading; otherwise the second would have nothing to
    // reset.
    ASSERT_LT(toast.canvasGroup->alpha, 1);
    ShowToast("Second");
    Run(1.1f);
    // Full opacity and the start position show that neither the fade nor the movement of the first
    // toast carried over.
    EXPECT_EQ(toast.canvasGroup->alpha, 1);
    EXPECT_EQ(toast.content->Rect().AnchoredPosition(), Vec2{0});
    Run(0.6f);
    EXPECT_FALSE(toast.content->IsActive());
}

TEST_F(KitTest, TheRewardPopupCallsBackOnceHoweverItCloses) {
    RewardClaimPopup& popup = *RewardClaimPopup::Instance();
    // With no tap the popup closes by itself. The second of two taps comes 0.1 seconds after the
    // first, and must not call back again.
    for (const int taps : {0, 1, 2}) {
        int closed = 0;
        popup.ShowRewardPopup(LoadSprite("icon_reward_GE"), 20, "Gems", [&] { ++closed; });
        Run(1);
        for (int i = 0; i < taps; ++i) {
            popup.backgroundOverlay->Get<Button>()->OnClick();
            Run(0.1f);
        }
        // Long enough for the popup to finish in each case, so the callback does not outlive the
        // counter it refers to.
        Run(4);
        EXPECT_EQ(closed, 1) << taps;
        EXPECT_FALSE(popup.uiContent->IsActive());
    }
}

TEST_F(KitTest, FlyInsShareTheValueAndLeaveEveryCounterAtRest) {
    UISpawnCollectItem& flyIns = *UISpawnCollectItem::Instance();
    SceneObject& canvas = CreateCanvas("Counters");
    SceneObject& gems = theme::AddGroup(canvas, "Gems");
    SceneObject& stars = theme::AddGroup(canvas, "Stars");
    int arrived = 0;
    // Eight icons share 20 gems in whole numbers: 20 / 8 = 2 each, so 16 arrive. The next two
    // calls cover a value smaller than the icon count and a count of zero, which must not be
    // divided by.
    flyIns.SpawnCollectGem(20, canvas, gems, 8, [&](int share) { arrived += share; });
    flyIns.SpawnCollectWeeklyStar(5, canvas, stars, 8);
    flyIns.SpawnCollectGold(5, canvas, stars, 0);
    Run(2);
    EXPECT_EQ(arrived, 16);
    // A counter left at another scale, or an icon still in the scene, would mean that an effect
    // had not finished.
    EXPECT_EQ(gems.LocalScale(), Vec3{1});
    EXPECT_EQ(stars.LocalScale(), Vec3{1});
    EXPECT_FALSE(FindObject("icon_reward_GE"));
}

TEST_F(KitTest, ADialogOnTopOfTheBackStackHidesTheButtonBelow) {
    int presses = 0;
    SceneObject& close = theme::AddGroup(CreateCanvas("Popup"), "Close");
    close.Add<Button>().OnClick.Add(nullptr, [&] { ++presses; });
    close.Add<ActionBackUI>();
    // Added after the close button, so it is on top of the stack and takes the back press without
    // passing it on. Once inactive it no longer counts, and the next press reaches the button.
    auto& dialog = CreateObject("Dialog").Add<ActionBackUI>();
    dialog.Type = ActionBackUI::TypeBack::Dialog;
    ActionBackUI::EventBack();
    EXPECT_EQ(presses, 0);
    dialog.Object().SetActive(false);
    ActionBackUI::EventBack();
    EXPECT_EQ(presses, 1);
}

TEST_F(KitTest, AFadeHideWaitsInRealTimeAndFadesInGameTime) {
    SceneObject& canvas = CreateCanvas("Flashes");
    SceneObject& flash = theme::AddGroup(canvas, "Flash");
    const Image& image = flash.Add<Image>();
    flash.Add<FadeHide>();
    // With game time stopped the wait still runs out, but the fade cannot advance, so the image
    // stays opaque until the scale is restored.
    Time::SetScale(0);
    Run(1.5f);
    EXPECT_EQ(image.color.a, 1);
    EXPECT_TRUE(flash.IsActive());
    Time::SetScale(1);
    Run(0.6f);
    EXPECT_FALSE(flash.IsActive());

    // Without an image there is nothing to fade: it is reported and the object stays.
    SceneObject& bare = theme::AddGroup(canvas, "Bare");
    bare.Add<FadeHide>();
    Run(1.5f);
    EXPECT_TRUE(Logged("FadeHide on Bare has no image to fade"));
    EXPECT_TRUE(bare.IsActive());
}

}  // namespace
}  // namespace game
