/*
 * Checks the services that a scene shares: the singleton bases, what outlives a scene load, and
 * the sound manager's volumes, delayed stops, music and random ambience. Each test creates the
 * services it needs, calls them and reads the outcome from audio sources, stored preferences,
 * static instance references or the log. Those static references outlast a single scene, so the
 * tests that reload a scene or restart a service compare them before and after.
 */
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

// Counts registrations, so a test can see that a duplicate did register and was then turned away.
// The count is static and is not reset, so another test that adds a Foreman would upset the exact
// value of 2 expected below.
struct Foreman : ManualSingletonMono<Foreman> {
    static inline int created = 0;

private:
    void RegisterInstance() override {
        ManualSingletonMono::RegisterInstance();
        ++created;
    }
};
struct Stoker : MonoSingleton<Stoker> {};
struct Porter : SingletonBehaviour<Porter> {};

TEST_F(Services, TheFirstManagerOfASceneStaysAndAMissingOneIsNamed) {
    const engine::Ref<Foreman> first = CreateObject("First").Add<Foreman>();
    engine::SceneObject& second = CreateObject("Second");
    second.Add<Foreman>();
    // The later component is gone as soon as Add returns, while the object that carried it stays.
    EXPECT_FALSE(second.Get<Foreman>());
    EXPECT_EQ(Foreman::created, 2);
    // Removing the loser's object must not clear the reference to the first manager.
    engine::DestroyNow(second);
    EXPECT_EQ(Foreman::Instance(), first);

    engine::DestroyNow(first->Object());
    EXPECT_FALSE(Foreman::IsInstanceValid());
    // Asking whether an instance is valid leaves the log empty; asking for the missing instance
    // itself writes a message that names the type.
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
    const auto firstCamera = GlobalData::mainCamera;
    // Nothing in the scene adds these two, so Instance has to make them, whereas a missing Foreman
    // gives an empty reference.
    const engine::Ref<Stoker> stoker = Stoker::Instance();
    const engine::Ref<Porter> porter = Porter::Instance();
    ZQSceneManager::ReloadCurrentScene();
    Frames();
    // The reload runs the scene's builder again. The new copies of the kept services give way to
    // the old ones, but the camera is not kept: the old one is gone and the shared reference has
    // to move to the new one.
    EXPECT_THAT(engine::FindAll<AudioManager>(), testing::ElementsAre(sound));
    EXPECT_EQ(engine::FindAll<GlobalData>().size(), 1u);
    EXPECT_TRUE(GlobalData::mainCamera && stoker && porter);
    EXPECT_FALSE(firstCamera);
    EXPECT_EQ(GlobalData::mainCamera, engine::Camera::Main());
}

TEST_F(Services, EffectsFollowTheStoredVolumeAndAMutedServiceIsQuiet) {
    // Stored before the service is created, because nothing hands it the volume afterwards. The
    // source then plays at half of it, 0.3.
    engine::Preferences().SetFloat("SFXVolume", 0.6f);
    auto& sound = CreateObject("Sound").Add<AudioManager>();
    const auto source = sound.GetSound("sfx_button_click")->source;
    sound.PlayOneShot("sfx_button_click", true);
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);

    sound.SetAllVolumeSFX(0);
    EXPECT_EQ(engine::Preferences().GetFloat("SFXVolume", 1), 0);
    // While the effects volume is 0, Play passes over an unknown name without a failure. Stop
    // reports the same name even then.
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
    // The half second counts game time: a whole second at scale 0 uses none of it, and 0.6 seconds
    // at scale 1 use it up.
    sound.Stop("sfx_button_click", 0.5f);
    engine::Time::SetScale(0);
    Run(1);
    EXPECT_TRUE(source->IsPlaying());
    engine::Time::SetScale(1);
    Run(0.6f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Services, TheTrackThatPlaysGoesOnAndOnlyTheSharedVolumeIsStored) {
    auto* sound = &CreateObject("Sound").Add<AudioManager>();
    sound->PlayMusic("menu_theme");
    // Set directly, the shared volume does not reach a track that is already playing, and asking
    // for that track again leaves it alone at 1. Only the start after StopMusic picks up 0.2.
    sound->volumeMusic = 0.2f;
    sound->PlayMusic("menu_theme");
    const auto music = sound->Object().GetAllInChildren<engine::AudioSource>().back();
    EXPECT_FLOAT_EQ(music->Volume(), 1);
    sound->StopMusic();
    EXPECT_FALSE(music->IsPlaying());
    sound->PlayMusic("menu_theme");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.2f);

    sound->SetAllVolumeMusic(0.7f);
    // Changes this one track. The restarted service below reads 0.7, so 0.4 was not stored as the
    // shared volume.
    sound->SetVolumeMusic("menu_theme", 0.4f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.4f);
    // Without this the old service would still count as the first, and the new one would give way
    // instead of starting from the stored volume.
    AudioManager::instance = nullptr;
    sound = &CreateObject("Restarted").Add<AudioManager>();
    EXPECT_FLOAT_EQ(sound->volumeMusic, 0.7f);
}

TEST_F(Services, TheAmbienceSoundsAtOnceThenEveryThreeToSevenSecondsUntilStopped) {
    auto& sound = CreateObject("Sound").Add<AudioManager>();
    const auto source = sound.GetSound("sfx_zombie_sound")->source;
    // Each sound of the loop sets its source to half the effects volume.
    const auto played = [&] {
        const bool now = source->Volume() == 0.5f;
        // Moves the volume off 0.5 again, or one sound would be counted in every later frame.
        source->SetVolume(1);
        return now;
    };
    sound.PlayRandomSoundSFX("sfx_zombie_sound");
    // The second call must not start another loop, since two together could leave gaps shorter
    // than 3 seconds.
    sound.PlayRandomSoundSFX("sfx_zombie_sound");
    EXPECT_TRUE(played());
    std::vector<float> gaps{0};
    // At 60 frames a second this is 40 seconds, enough for five gaps even if each lasts the full
    // 7.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Frames();
        gaps.back() += test::FrameLength;
        if (played()) gaps.push_back(0);
    }
    // The last gap is still open, as no sound has ended it, and may be too short.
    gaps.pop_back();
    ASSERT_GE(gaps.size(), 5u);
    for (const float gap : gaps) {
        // A sound is noticed only at the end of a frame, so the limits allow for about one frame.
        EXPECT_GE(gap, 3 - 0.02f);
        EXPECT_LE(gap, 7 + 0.02f);
    }
    sound.StopRandomSoundSFX();
    // Eight seconds exceed the longest gap, so a loop that still ran would have sounded.
    Run(8);
    EXPECT_FALSE(played());
}

}  // namespace
}  // namespace game
