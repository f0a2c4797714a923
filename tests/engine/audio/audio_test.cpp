/*
 * Plays clips through a freshly built runtime and judges them mostly by the samples that reach the
 * device. SDL's disk driver writes the mix to a raw file in a temporary folder; the fixture waits
 * for enough of it, ends the runtime, reads the floats back and compares peaks. The peak of a
 * whole capture shows how loud a sound got, and the peak of its tail shows whether it still plays.
 * The last two tests capture nothing and ask the sources, the listener and the failure count
 * instead.
 */
#include <cstring>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/audio/mixer.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

constexpr const char* Click = "Sounds/SFXs/sfx_button_click";

class AudioTest : public test::EngineTest {
protected:
    void Restart(RuntimeOptions options) {
        // The old runtime is destroyed first; assigning the new one directly would construct it
        // while the old one still existed.
        runtime.reset();
        runtime = std::make_unique<Runtime>(std::move(options));
    }

    static AudioSource& NewSource() { return CreateObject("Source").Add<AudioSource>(); }

    /// The loudest sample of the real mix over half a second of it after `play`.
    float CapturePeak(const std::function<void(const AudioClip*)>& play) {
        const auto file = folder / "mix.raw";
        // Both variables must be set before the restart, because SDL reads them when it opens its
        // audio driver.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        Restart({.audio = {.output = true}});
        play(LoadAudioClip(Click));
        // Measured after `play` has returned, so the wait covers half a second of new output,
        // whatever was written before. 44,100 floats are that half second, which makes 88,200
        // floats a second.
        const auto enough = std::filesystem::file_size(file) + 44100 * sizeof(float);
        while (std::filesystem::file_size(file) < enough) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Ending the runtime that writes the file comes before the read, so the file no longer
        // grows while it is copied.
        Restart({});
        const std::string bytes = folder.Read("mix.raw");
        // The division drops a sample that was only partly written at the end.
        mix.resize(bytes.size() / sizeof(float));
        std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
        return PeakOf(mix);
    }

    // Counts swings of either sign: a low of -0.6 and a high of 0.4 give 0.6. The samples must not
    // be empty.
    static float PeakOf(std::span<const float> samples) {
        const auto [low, high] = std::ranges::minmax(samples);
        return std::max(-low, high);
    }

    /// The click's level in the last fifth of a second that was captured.
    float FinalPeak() const { return PeakOf(std::span(mix).last(17640)); }

    test::TempFolder folder;
    // The samples of the latest capture, replaced by each CapturePeak.
    std::vector<float> mix;
};

TEST_F(AudioTest, TheMixHoldsAClipAtHalfTheLevelWhenTheVolumeIsHalved) {
    for (const float volume : {1.0f, 0.5f}) {
        const float peak = CapturePeak([&](const AudioClip* clip) {
            AudioSource& source = NewSource();
            source.SetVolume(volume);
            source.PlayOneShot(clip);
        });
        // The click peaks near 0.55 at full volume, so half volume should give 0.275. The other
        // tests build their expected levels on the same 0.55.
        EXPECT_NEAR(peak, 0.55f * volume, 0.005f);
        // The click is over before the last fifth of a second, so the tail must be exact silence.
        EXPECT_EQ(FinalPeak(), 0);
    }
}

TEST_F(AudioTest, ALoopFollowsTheVolumeAndEndsWithItsObject) {
    for (const bool destroyed : {false, true}) {
        CapturePeak([&](const AudioClip* clip) {
            AudioSource& source = NewSource();
            source.clip = clip;
            source.loop = true;
            source.Play();
            // A second Play must not add a second voice: two would give 0.275 at quarter volume
            // where 0.1375 is expected.
            source.Play();
            source.SetVolume(0.25f);
            if (destroyed) DestroyNow(Ref<SceneObject>(&source.Object()));
        });
        EXPECT_NEAR(FinalPeak(), destroyed ? 0 : 0.55f / 4, 0.005f);
    }
}

TEST_F(AudioTest, ALongTrackIsStreamedAndFollowsItsSource) {
    enum Ending { PlaysOn, Muted, Stopped, ReplacedByAShortLoop };
    for (const Ending ending : {PlaysOn, Muted, Stopped, ReplacedByAShortLoop}) {
        CapturePeak([&](const AudioClip* click) {
            const AudioClip* track = LoadAudioClip("Sounds/Musics/battle_theme");
            // Keeps the test on a clip that is too long to be decoded whole. A failed ASSERT
            // leaves only this lambda, and the capture around it still finishes.
            ASSERT_GT(track->seconds, Mixer::LongestDecoded);
            AudioSource& source = NewSource();
            source.clip = track;
            source.loop = true;
            source.Play();
            if (ending == Muted) source.SetVolume(0);
            if (ending == Stopped) source.Stop();
            // The source changes from a long track to a short loop while playing. The tail must
            // then hold the click alone at 0.1375, with nothing left of the track.
            if (ending == ReplacedByAShortLoop) {
                source.clip = click;
                source.SetVolume(0.25f);
                source.Play();
            }
        });
        SCOPED_TRACE(static_cast<int>(ending));
        if (ending == PlaysOn) {
            // The level of music varies, so only a floor is asked of it.
            EXPECT_GT(FinalPeak(), 0.05f);
        } else {
            EXPECT_NEAR(FinalPeak(), ending == ReplacedByAShortLoop ? 0.55f / 4 : 0, 0.005f);
        }
    }
}

TEST_F(AudioTest, ABarrageIsThinnedAndNeverClips) {
    const auto barrage = [&](float volume) {
        return CapturePeak([&](const AudioClip* clip) {
            AudioSource& source = NewSource();
            source.SetVolume(volume);
            for (int shot = 0; shot < 100; ++shot) {
                source.PlayOneShot(clip);
                Frames(2);
            }
        });
    };
    // A hundred overlapping shots may sound no louder than four: 4 * 0.55 * 0.125 is 0.275, well
    // below the ceiling, so thinning alone is measured here.
    EXPECT_LE(barrage(0.125f), 4 * 0.55f * 0.125f + 0.005f);
    // At full volume four voices could reach 2.2, so here the limiter has to hold the peak. The
    // small margin is for float rounding.
    EXPECT_LE(barrage(1), Limiter::Ceiling + 1e-5f);
}

TEST_F(AudioTest, TheWorstOfABusyWaveStaysUnderFullScale) {
    // What a wave repeats, each clip with as many voices as the mix lets it have, all at once and
    // at full volume over the battle theme.
    constexpr const char* Battle[] = {"gun_single",
                                      "explode",
                                      "tesla_shock",
                                      "vfxa_shoot_rocket02",
                                      "turret_hit",
                                      "zombie_broke",
                                      "sfx_creep_attack_hit",
                                      "sfx_zombie_sound",
                                      "laser-beam",
                                      "vfxa_explosion_poof",
                                      "sfx_flamethrower_fire",
                                      "sfx_alert_2"};
    const float peak = CapturePeak([&](const AudioClip*) {
        AudioSource& music = NewSource();
        music.clip = LoadAudioClip("Sounds/Musics/battle_theme");
        music.loop = true;
        music.Play();
        for (const char* name : Battle) {
            const AudioClip* clip = LoadAudioClip(std::string("Sounds/SFXs/") + name);
            ASSERT_NE(clip, nullptr) << name;
            AudioSource& source = NewSource();
            for (int voice = 0; voice < Mixer::VoicesPerClip; ++voice) source.PlayOneShot(clip);
        }
    });
    // Without this floor a silent mix would pass the check of the ceiling.
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, Limiter::Ceiling + 1e-5f);
}

TEST_F(AudioTest, PlaysOnTheFrameClockWithoutOutput) {
    std::vector<std::string> heard;
    Restart({.audio = {.listener = [&](std::string_view name) { heard.emplace_back(name); }}});
    AudioSource& source = NewSource();
    source.clip = LoadAudioClip("Sounds/Musics/menu_theme");
    ASSERT_GE(source.clip->seconds, 45);
    source.Play();
    // A copy of a playing source does not start out playing, and the listener below hears nothing
    // from it.
    EXPECT_FALSE(Instantiate(source.Object()).Get<AudioSource>()->IsPlaying());
    // Stops a tenth of a second before the clip's end; the next run goes a tenth past it.
    Run(source.clip->seconds - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(LoadAudioClip(Click));
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    // Play on an inactive object starts nothing, which is why `heard` holds two names and not
    // three.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(heard, testing::ElementsAre("menu_theme", "sfx_button_click"));
}

TEST_F(AudioTest, BrokenFilesAreFailuresAndAMissingDeviceIsNot) {
    // Read before the restart, which moves the resource root to the temporary folder.
    const std::string wav = RequireResourceText(Click);
    folder.Write("Sounds/good.wav", wav);
    folder.Write("Sounds/cut.wav", wav.substr(0, 100));
    folder.Write("Sounds/cut_too.ogg", "OggS");
    folder.Write("Sounds/text.wav", "not a sound at all");
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    Restart({.resources = {.root = folder.Path()}, .audio = {.output = true}});
    const auto clips = LoadAudioClips("Sounds");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0]->name, "good");
    NewSource().PlayOneShot(clips[0]);
    EXPECT_EQ(LoadAudioClip("Sounds/missing"), nullptr);
    // Three unreadable files and one missing path make four; the audio driver that does not exist
    // adds none.
    EXPECT_EQ(TakeFailures(), 4);
}

}  // namespace
}  // namespace engine
