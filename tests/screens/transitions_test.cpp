/*
 * Steps simulated frames through the scene changes: an iris that closes to nothing, a two-part
 * curtain that slides shut, and the login screen that loads the menu. The fixture's scenes get
 * services, a curtain and an iris of their own, so loading one replaces the instances that the
 * helpers look up. The iris's static fadedInScene flag carries the closed state from one scene to
 * the next. Times are checked against positions, sounds and the name of the active scene.
 */
#include "content/scenes/transitions.h"

#include <algorithm>

#include "battle/flow/tutorial_hooks.h"
#include "content/scenes/login_scene.h"
#include "content/services.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "screens/boot/ui_fade_scene.h"
#include "screens/boot/ui_loading_login.h"
#include "screens/boot/ui_screen_close_effect.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;
using test::FrameLength;

constexpr std::string_view OpenSound = "sfx_open_metal_door";
constexpr std::string_view CloseSound = "sfx_close_metal_door";

/// Stands in for the tutorial's director.
struct Director : Component, TutorialHooks {};

struct TransitionsTest : test::EngineTest {
    TransitionsTest() {
        for (const std::string_view name : {"stage", "next", "scene_battle"}) {
            RegisterScene({std::string(name), [] {
                               AddServices(Player::Scratch);
                               AddCurtain();
                               AddIris();
                           }});
        }
    }

    // Looked up at each call, because a reference kept over LoadScene would belong to the old
    // scene's curtain.
    static UIScreenCloseEffect& Curtain() { return *UIScreenCloseEffect::Instance(); }
    static UIFadeScene& Iris() { return *UIFadeScene::Instance(); }
    // 0 is closed; the top part rests at plus the screen height when open, and the bottom part at
    // minus it.
    static float Top() { return Curtain().topSection->Rect().AnchoredPosition().y; }
    static float Bottom() { return Curtain().bottomSection->Rect().AnchoredPosition().y; }
    static float Hole() { return Iris().mask->LocalScale().x; }
    static bool Covered() { return Iris().mask->IsActive() && Iris().blackBorder->IsActive(); }
    int Played(std::string_view clip) const {
        return static_cast<int>(std::ranges::count(sounds, clip));
    }
    /// Runs frames until the curtain is open.
    void Open() {
        // One frame to start, half a second of waiting and one second of movement.
        Frames();
        Run(1.5f);
    }
};

TEST_F(TransitionsTest, TheIrisClosesInASecondOfRealTimeAndOpensAgain) {
    LoadScene("stage");
    EXPECT_FALSE(Covered());
    // With the scale at 0 a tween on game time would stand still, so the movement below shows that
    // the iris goes by real time.
    Time::SetScale(0);
    int closed = 0;
    Iris().FadeIn({0, -1, 0}, [&] { ++closed; });
    EXPECT_TRUE(Covered());
    EXPECT_EQ(Iris().mask->LocalPosition(), (Vec3{0, -1, 0}));
    // Seconds from the start, and the hole's scale then.
    const struct {
        float at;
        float hole;
    } closing[] = {{0, 15}, {0.5f, 0.5f}, {0.75f, 0.5f}, {1, 0}};
    float now = 0;
    // The hole shrinks from 15 to 0.5 in the first half second, is still there at 0.75 s and is
    // gone at 1 s, when the callback runs. The bool at == 1 compares as 0 or 1 with the number of
    // calls.
    for (const auto& [at, hole] : closing) {
        Run(at - now);
        now = at;
        EXPECT_NEAR(Hole(), hole, 1e-3f) << at;
        EXPECT_EQ(closed, at == 1) << at;
    }
    Frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(UIFadeScene::fadedInScene);
    EXPECT_TRUE(Covered());

    // The border closes around the mask's rectangle, and meets itself when the hole is gone.
    const Rect top = Iris().borderParts[0]->Rect().WorldRect();
    const Rect bottom = Iris().borderParts[1]->Rect().WorldRect();
    EXPECT_NEAR(top.min.y, bottom.Max().y, 1e-3f);

    // The argument is a wait: the iris stays closed for 0.5 s, then opens in a quarter of a second
    // to a scale of 10, not to the 15 it closes from. The flag is cleared once the opening has
    // ended.
    Iris().FadeOutScene(0.5f);
    Run(0.5f);
    EXPECT_TRUE(Covered());
    EXPECT_NEAR(Hole(), 0, 1e-3f);
    EXPECT_TRUE(UIFadeScene::fadedInScene);
    Run(0.25f);
    Frames();
    EXPECT_NEAR(Hole(), 10, 1e-3f);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(UIFadeScene::fadedInScene);
}

TEST_F(TransitionsTest, ASceneEnteredBehindAClosedIrisStartsClosed) {
    // Has to be set before the load, because the new scene's iris takes its starting state from
    // it.
    UIFadeScene::fadedInScene = true;
    LoadScene("stage");
    EXPECT_TRUE(Covered());
    EXPECT_EQ(Hole(), 0);
}

TEST_F(TransitionsTest, ACurtainOpensByItselfAfterAFrameAndHalfASecond) {
    LoadScene("stage");
    const float height = Screen::Height();
    EXPECT_EQ(Curtain().canvasRect->Size().y, height);
    EXPECT_TRUE(Curtain().uiContent->IsActive());
    Frames();
    EXPECT_EQ(Played(OpenSound), 1);
    // The move has its first turn in the frame that starts it.
    Run(0.5f - FrameLength);
    EXPECT_NEAR(Top(), 0, 1e-3f);
    // Halfway through the one-second move both parts are half a screen height from closed; one
    // unit of slack covers the frame step.
    Run(0.5f);
    EXPECT_NEAR(Top(), height / 2, 1);
    EXPECT_NEAR(Bottom(), -height / 2, 1);
    Run(0.5f);
    EXPECT_EQ(Top(), height);
    EXPECT_EQ(Bottom(), -height);
    EXPECT_FALSE(Curtain().uiContent->IsActive());
    EXPECT_NEAR(Curtain().centerCircle->LocalEulerAngles().z, 0.1f, 0.01f);
}

TEST_F(TransitionsTest, ClosingAnOpenCurtainTravelsTwiceTheHeightAndThenLoadsTheScene) {
    LoadScene("stage");
    Open();
    const float height = Screen::Height();
    Time::SetScale(0);
    Curtain().CloseScreen("next");
    EXPECT_TRUE(Curtain().uiContent->IsActive());
    // Closing first moves the parts one screen height further out, from height to 2 * height, then
    // brings them to 0 in one second, which makes height the halfway point.
    EXPECT_EQ(Top(), 2 * height);
    EXPECT_EQ(Bottom(), -2 * height);
    Frames();
    EXPECT_EQ(Played(CloseSound), 1);
    Run(0.5f - FrameLength);
    EXPECT_NEAR(Top(), height, 1);
    EXPECT_NEAR(Bottom(), -height, 1);
    // One frame short of the full second, so the old scene is still active; the load follows once
    // the parts have met.
    Run(0.5f - FrameLength);
    EXPECT_GT(Top(), 0);
    EXPECT_EQ(ActiveSceneName(), "stage");
    Frames(3);
    EXPECT_EQ(ActiveSceneName(), "next");
    // The new scene's curtain starts closed, and opens by itself.
    EXPECT_EQ(Top(), 0);
    EXPECT_TRUE(Curtain().uiContent->IsActive());
    Open();
    EXPECT_FALSE(Curtain().uiContent->IsActive());
}

TEST_F(TransitionsTest, AClosingStopsAnOpeningWhereItStands) {
    LoadScene("stage");
    Frames();
    Run(1);
    const float height = Screen::Height();
    const float stood = Top();
    ASSERT_GT(stood, 0);
    ASSERT_LT(stood, height);
    Curtain().CloseScreen("next");
    EXPECT_EQ(Top(), stood + height);
    // The opening would have ended half a second from here and hidden the content, so content that
    // is active after 0.6 s shows that it was stopped.
    Run(0.6f);
    EXPECT_TRUE(Curtain().uiContent->IsActive());
    Run(0.5f);
    EXPECT_EQ(Top(), 0);
    EXPECT_TRUE(Curtain().uiContent->IsActive());
}

TEST_F(TransitionsTest, ASecondOpeningStartsAgainFromClosedWithTheSound) {
    LoadScene("stage");
    Frames();
    Run(0.8f);
    ASSERT_GT(Top(), 0);
    int first = 0;
    int second = 0;
    Curtain().OpenScreen([&] { ++first; });
    Run(0.3f);
    // After 0.3 s the first call is still in its half-second wait; the second one replaces it and
    // drops its callback.
    Curtain().OpenScreen([&] { ++second; });
    EXPECT_EQ(Top(), 0);
    Frames();
    // One for the curtain's own opening, and one for each call.
    EXPECT_EQ(Played(OpenSound), 3);
    Run(1.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Top(), Screen::Height());
    EXPECT_FALSE(Curtain().uiContent->IsActive());
}

TEST_F(TransitionsTest, TheBattleTutorialSendsACurtainStraightToTheBattle) {
    auto& director = CreateObject("Director").Add<Director>();
    // A scene load would otherwise destroy the object while it is registered as the TutorialHooks.
    KeepAcrossScenes(director.Object());
    Supplier<TutorialHooks>::Register(director);
    director.IsTutBattle = true;
    int stopped = 0;
    RegisterScene({"menu", [&] {
                       AddServices(Player::Scratch);
                       // Started before the curtain wakes: the redirect stops it too.
                       DelayedCall(CreateObject("Early"), 0.1f, [&] { ++stopped; });
                       AddCurtain();
                   }});
    LoadScene("menu");
    EXPECT_EQ(Top(), 0);
    EXPECT_TRUE(Curtain().uiContent->IsActive());
    Frames(2);
    EXPECT_EQ(ActiveSceneName(), "scene_battle");
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(Played(OpenSound), 0);
    // The battle's own curtain opens as usual.
    Open();
    // IsTutBattle is still set here, but the curtain of the battle scene does not redirect.
    EXPECT_EQ(ActiveSceneName(), "scene_battle");
    EXPECT_EQ(Played(OpenSound), 1);
    EXPECT_FALSE(Curtain().uiContent->IsActive());
}

TEST(LoadingPercent, ShowsWholePercentsWithHalvesToTheEvenOne) {
    // Eighths are exact in binary, so three of the cases are true ties: 12.5 goes to 12, 37.5 to
    // 38 and 62.5 to 62. 0.999 gives 99.9, which already shows as 100%.
    const struct {
        float progress;
        const char* text;
    } cases[] = {{0, "0%"},       {0.125f, "12%"},  {0.375f, "38%"}, {0.5f, "50%"},
                 {0.625f, "62%"}, {0.999f, "100%"}, {1, "100%"}};
    for (const auto& [progress, text] : cases) EXPECT_EQ(LoadingPercentText(progress), text);
}

struct BootTest : test::EngineTest {
    /// When each stage of the boot was first seen, in seconds from the start.
    struct Stages {
        // -1 means not seen yet; a stage that is missed keeps it and fails the time checks.
        float filling = -1;
        float full = -1;
        float menu = -1;
    };

    // The menu's templates stretch the load by about a frame apiece, so their number sets how long
    // it takes.
    Stages Boot(int templatesOfTheMenu) {
        std::vector<std::string> templates;
        for (int i = 0; i < templatesOfTheMenu; ++i) {
            templates.push_back(fmt::format("Test/part_{}", i));
            RegisterTemplate(templates.back(), [](SceneObject&) {});
        }
        RegisterScene({"scene_main_menu", [] { CreateObject("Menu"); }, templates});
        RegisterScene({"scene_login", BuildLoginScene});
        // Set to another value first, so that the 60 below must come from the login scene.
        Time::SetTargetFrameRate(30);
        LoadScene("scene_login");
        EXPECT_EQ(Time::TargetFrameRate(), 60);
        const auto& screen = *FindObject("Boot")->Get<UILoadingLogin>();
        Stages seen;
        for (int frame = 1; frame < 600 && seen.menu < 0; ++frame) {
            Frames();
            const float now = frame * FrameLength;
            // Checked before the bar is read, because `screen` refers to an object of the login
            // scene, which is gone once the menu is active.
            if (ActiveSceneName() == "scene_main_menu") {
                seen.menu = now;
                break;
            }
            const float value = screen.loadingBar->Value();
            if (seen.filling < 0 && value > 0) seen.filling = now;
            if (seen.full < 0 && value == 1) seen.full = now;
            EXPECT_EQ(screen.txtPercent->Text(), LoadingPercentText(value));
        }
        return seen;
    }
};

TEST_F(BootTest, AFastLoadStillPausesAndFillsForTheWholeTime) {
    const Stages seen = Boot(0);
    EXPECT_TRUE(Logged("Analytics initialised"));
    // Without templates the bar starts at about 0.25 s, is full at about 2.25 s, and the menu
    // comes at about 3.25 s.
    EXPECT_NEAR(seen.filling, 0.25f, 3 * FrameLength);
    EXPECT_NEAR(seen.full, seen.filling + 2, 3 * FrameLength);
    EXPECT_NEAR(seen.menu, seen.full + 1, 3 * FrameLength);
    EXPECT_TRUE(UIFadeScene::fadedInScene);
}

TEST_F(BootTest, ASlowLoadKeepsTheLabelAtNothingUntilTheMenuIsReady) {
    const int templates = 60;
    const Stages seen = Boot(templates);
    EXPECT_NEAR(seen.filling, templates * FrameLength + 0.25f, 3 * FrameLength);
    EXPECT_NEAR(seen.full, seen.filling + 2, 3 * FrameLength);
    EXPECT_NEAR(seen.menu, seen.full + 1, 3 * FrameLength);
}

}  // namespace
}  // namespace game
