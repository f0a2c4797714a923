#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace game {

/// The one sound service of the process. It plays effects, each on a source of its own, and music,
/// on one shared source, by the clip's exact name, and keeps the two volumes in the preferences. A
/// name without a clip logs a warning and counts as a failure.
class AudioManager : public engine::Component {
public:
    /// One clip and the source that plays it. It is found by the clip's name; the other fields are
    /// kept for the scenes and do not change how it sounds.
    struct Sound {
        const engine::AudioClip* clip = nullptr;
        engine::Ref<engine::AudioSource> source;
        std::string name;
        bool loop = false;
        float volume = 1;
        float pitch = 1;
    };

    static constexpr std::string_view MusicVolumeKey = "MusicVolume";
    static constexpr std::string_view SFXVolumeKey = "SFXVolume";

    static inline engine::Ref<AudioManager> instance;

    /// Both within 0..1. Set directly, they hold from the next sound on.
    float volumeMusic = 1;
    float volumeSFX = 1;
    float volumeSFXGun() const { return volumeSFX / 2; }

    /// Restarts the sound if it is still playing.
    void Play(std::string_view name);
    /// Shots of one sound overlap. A gun plays at half the volume.
    void PlayOneShot(std::string_view name, bool soundGun = false);
    void PlayLoop(std::string_view name, bool soundGun = false);
    /// `delay` is game time: it waits while the game is paused.
    void Stop(std::string_view name, float delay = 0);

    /// The track that is playing goes on.
    void PlayMusic(std::string_view name);
    void StopMusic();

    /// Is not stored in the preferences.
    void SetVolumeMusic(std::string_view name, float volume);
    void SetAllVolumeMusic(float volume);
    void SetAllVolumeSFX(float volume);

    /// Plays the sound at once and then every 3 to 7 seconds, across scenes, until it is stopped.
    void PlayRandomSoundSFX(std::string_view name);
    void StopRandomSoundSFX();

    /// Null, without a warning, when there is none.
    const Sound* GetSound(std::string_view name) const;

private:
    void OnCreate() override;
    /// The effect with its source set to the volume; null when it is muted or missing.
    const Sound* PrepareEffect(std::string_view name, bool soundGun, bool loop);
    engine::Routine StopLater(engine::Ref<engine::AudioSource> source, float delay);
    engine::Routine RepeatAmbience(Sound sound);

    std::vector<Sound> sfxs;
    std::vector<Sound> musics;
    std::string clipMusicPlaying;
    engine::RoutineHandle ambience;
};

/// `AudioManager::PlayOneShot` on the live service; silent when there is none.
void PlaySfx(std::string_view name, bool soundGun = false);

}  // namespace game
