#include "engine/core/time.h"
#include "engine/storage/storage.h"
#include "foundation/scenes/zq_scene_manager.h"
#include "foundation/singletons/global_data.h"
#include "foundation/singletons/manual_singleton_mono.h"
#include "foundation/singletons/on_demand_singletons.h"
#include "foundation/sound/sound_event_trigger.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::CreateObject;
using Services = test::EngineTest;

struct Foreman : ManualSingletonMono<Foreman> {};
struct Stoker : MonoSingleton<Stoker> {};
struct Porter : SingletonBehaviour<Porter> {};

TEST_F(Services, TheFirstManagerOfASceneStaysAndAMissingOneIsNamed) {
    const engine::Ref<Foreman> first = CreateObject("First").Add<Foreman>();
    engine::SceneObject& second = CreateObject("Second");
    second.Add<Foreman>();
    EXPECT_FALSE(second.Get<Foreman>());
    EXPECT_EQ(Foreman::Instance(), first);

    engine::DestroyNow(first->Object());
    EXPECT_FALSE(Foreman::IsInstanceValid());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Foreman::Instance());
    EXPECT_TRUE(Logged("Phai add san object nay vao scene Foreman"));
}

TEST_F(Services, WhatIsKeptSurvivesASceneLoadAndItsLaterCopiesGo) {
    engine::RegisterScene({"yard", [] {
                               CreateObject("Keeper").Add<GlobalData>();
                               CreateObject("Sound").Add<AudioManager>();
                               CreateObject("Camera").Add<engine::Camera>().Object().tag =
                                   "MainCamera";
                           }});
    ZQSceneManager::LoadLevel("yard");
    const auto sound = AudioManager::instance;
    const engine::Ref<Stoker> stoker = Stoker::Instance();
    const engine::Ref<Porter> porter = Porter::Instance();
    ZQSceneManager::ReloadCurrentScene();
    Frames();
    EXPECT_THAT(engine::FindAll<AudioManager>(), testing::ElementsAre(sound));
    EXPECT_EQ(engine::FindAll<GlobalData>().size(), 1u);
    EXPECT_TRUE(GlobalData::mainCamera && stoker && porter);
}

TEST_F(Services, EffectsFollowTheStoredVolumeAndAMutedServiceIsQuiet) {
    engine::Preferences().SetFloat("SFXVolume", 0.6f);
    auto& sound = CreateObject("Sound").Add<AudioManager>();
    const auto source = sound.GetSound("sfx_button_click")->source;
    sound.PlayOneShot("sfx_button_click", true);
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);

    sound.SetAllVolumeSFX(0);
    EXPECT_EQ(engine::Preferences().GetFloat("SFXVolume", 1), 0);
    sound.Play("whistle");
    EXPECT_EQ(TakeFailures(), 0);
    sound.Stop("whistle");
    EXPECT_TRUE(Logged("Sound: whistle not found!"));
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(Services, ADelayedStopWaitsWhileTheGameIsPaused) {
    auto& sound = CreateObject("Sound").Add<AudioManager>();
    const auto source = sound.GetSound("sfx_button_click")->source;
    sound.PlayLoop("sfx_button_click");
    sound.Stop("sfx_button_click", 0.5f);
    engine::Time::SetScale(0);
    Run(1);
    EXPECT_TRUE(source->IsPlaying());
    engine::Time::SetScale(1);
    Run(0.6f);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace game
