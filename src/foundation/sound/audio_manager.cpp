/*
 * Loads all clips once at creation and then plays them by name. Each effect gets its own source,
 * while all tracks point at one music source, so starting a track replaces the one before. The
 * play calls for effects go through `PrepareEffect`, which sets volume and looping on the source
 * first. Delayed stops and the repeating ambience run as routines on this component, which
 * outlives scene changes.
 */
#include "foundation/sound/audio_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/storage/storage.h"

namespace game {
namespace {

using Sound = AudioManager::Sound;

// The result points into the vector. Both vectors are filled only in `OnCreate`, so it stays valid
// afterwards.
const Sound* Find(const std::vector<Sound>& sounds, std::string_view name) {
    const auto found = std::ranges::find(
        sounds, name, [](const Sound& sound) -> std::string_view { return sound.clip->name; });
    return found == sounds.end() ? nullptr : &*found;
}

const Sound* FindOrWarn(const std::vector<Sound>& sounds, std::string_view name) {
    const Sound* sound = Find(sounds, name);
    if (!sound) {
        engine::LogWarning("Sound: {} not found!", name);
        engine::CountFailure();
    }
    return sound;
}

void SetAllVolumes(const std::vector<Sound>& sounds, float volume, std::string_view preference) {
    for (const Sound& sound : sounds) sound.source->SetVolume(volume);
    engine::Preferences().SetFloat(preference, volume);
}

}  // namespace

void AudioManager::OnCreate() {
    // A second manager leaves before it loads clips or adds sources.
    if (instance) return engine::Destroy(Object());
    instance = this;
    engine::KeepAcrossScenes(Object());
    volumeMusic = engine::Clamp01(engine::Preferences().GetFloat(MusicVolumeKey, volumeMusic));
    volumeSFX = engine::Clamp01(engine::Preferences().GetFloat(SFXVolumeKey, volumeSFX));

    for (const engine::AudioClip* clip : engine::LoadAudioClips("Sounds/SFXs")) {
        auto& source = Object().Add<engine::AudioSource>();
        source.clip = clip;
        source.SetVolume(volumeSFX);
        sfxs.push_back({clip, source});
    }
    const auto tracks = engine::LoadAudioClips("Sounds/Musics");
    if (tracks.empty()) return;
    auto& musicSource = Object().Add<engine::AudioSource>();
    for (const engine::AudioClip* track : tracks) {
        // The shared source ends up with the last track's clip, which is why `PlayMusic` sets the
        // clip again before it plays.
        musicSource.clip = track;
        musicSource.SetVolume(volumeMusic);
        musics.push_back({track, musicSource});
    }
}

const Sound* AudioManager::PrepareEffect(std::string_view name, bool soundGun, bool loop) {
    // The volume is tested first, so while effects are muted even an unknown name gives no
    // warning.
    const Sound* sound = volumeSFX > 0 ? FindOrWarn(sfxs, name) : nullptr;
    if (sound) {
        sound->source->SetVolume(soundGun ? volumeSFXGun() : volumeSFX);
        // Set on each call because the source is reused: after `PlayLoop`, a plain `Play` of the
        // same effect would otherwise go on looping.
        sound->source->loop = loop;
    }
    return sound;
}

void AudioManager::Play(std::string_view name) {
    if (const Sound* sound = PrepareEffect(name, false, false)) sound->source->Play();
}

void AudioManager::PlayOneShot(std::string_view name, bool soundGun) {
    if (const Sound* sound = PrepareEffect(name, soundGun, false)) {
        sound->source->PlayOneShot(sound->clip);
    }
}

void AudioManager::PlayLoop(std::string_view name, bool soundGun) {
    if (const Sound* sound = PrepareEffect(name, soundGun, true)) sound->source->Play();
}

void AudioManager::Stop(std::string_view name, float delay) {
    // Unlike the play calls, this ignores the volume, so a loop that was started before muting can
    // still be stopped.
    const Sound* sound = FindOrWarn(sfxs, name);
    if (!sound) return;
    if (delay > 0) {
        StartRoutine(StopLater(sound->source, delay));
    } else {
        sound->source->Stop();
    }
}

engine::Routine AudioManager::StopLater(engine::Ref<engine::AudioSource> source, float delay) {
    co_await engine::Seconds(delay);
    source->Stop();
}

void AudioManager::PlayMusic(std::string_view name) {
    // Asking for the current track again does not restart it. An empty name while no music is on
    // also ends here, without a warning.
    if (name == clipMusicPlaying) return;
    const Sound* track = FindOrWarn(musics, name);
    if (!track) return;
    // Set only after the lookup, so an unknown name leaves the current track playing and
    // remembered.
    clipMusicPlaying = name;
    track->source->SetVolume(volumeMusic);
    track->source->clip = track->clip;
    track->source->loop = true;
    track->source->Play();
}

void AudioManager::StopMusic() {
    if (clipMusicPlaying.empty()) return;
    if (const Sound* track = FindOrWarn(musics, clipMusicPlaying)) track->source->Stop();
    // Without this, `PlayMusic` would take the stopped track for the playing one and refuse to
    // start it again.
    clipMusicPlaying.clear();
}

void AudioManager::SetVolumeMusic(std::string_view name, float volume) {
    const Sound* track = FindOrWarn(musics, name);
    if (!track) return;
    track->source->SetVolume(volume);
    // Kept so that the next `PlayMusic`, which sets the volume anew, uses this value too.
    volumeMusic = volume;
}

void AudioManager::SetAllVolumeMusic(float volume) {
    volumeMusic = volume;
    SetAllVolumes(musics, volume, MusicVolumeKey);
}

void AudioManager::SetAllVolumeSFX(float volume) {
    volumeSFX = volume;
    SetAllVolumes(sfxs, volume, SFXVolumeKey);
}

void AudioManager::PlayRandomSoundSFX(std::string_view name) {
    // Comes before the lookup, so one ambience runs at a time and an unknown name just ends the
    // old one.
    StopRandomSoundSFX();
    if (const Sound* sound = GetSound(name)) ambience = StartRoutine(RepeatAmbience(*sound));
}

void AudioManager::StopRandomSoundSFX() {
    ambience.Stop();
}

// Takes its own copy of the sound, since the routine runs on after the caller has returned. The
// volume is read anew each round: at an effects volume of 0.6 it plays at 0.3, and a change is
// heard from the next round on.
engine::Routine AudioManager::RepeatAmbience(Sound sound) {
    while (true) {
        const float pause = engine::CosmeticRandom().Range(3.0f, 7.0f);
        sound.source->SetVolume(volumeSFX / 2);
        sound.source->PlayOneShot(sound.clip);
        co_await engine::Seconds(pause);
    }
}

const Sound* AudioManager::GetSound(std::string_view name) const {
    return Find(sfxs, name);
}

void PlaySfx(std::string_view name, bool soundGun) {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot(name, soundGun);
}

}  // namespace game
