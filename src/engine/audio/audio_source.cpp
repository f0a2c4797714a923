/*
 * Turns a component's calls into voices for the audio output, and notes on the real-time clock
 * when they will end. `IsPlaying` rests on those times alone, so it works without a mixer.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& original)
    : Component(original), clip(original.clip), loop(original.loop), volume(original.volume) {}

void AudioSource::SetVolume(float level) {
    // Written so that NaN, which fails the comparison, becomes 0.
    volume = level > 0 ? std::min(level, 1.0f) : 0;
    if (Mixer* mixer = audio::Output()) mixer->SetVolume(this, volume);
}

void AudioSource::Play() {
    if (!clip || !CanPlay()) return;
    clipEndsAt = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip->seconds;
    audio::Start({this, clip, loop ? Playback::Loop : Playback::Once}, volume);
}

void AudioSource::PlayOneShot(const AudioClip* shot) {
    if (!shot || !CanPlay()) return;
    // Shots overlap, so the latest end counts: after a 2 s shot at 10, a 0.5 s shot at 11 leaves
    // the end at 12.
    shotsEndAt = std::max(shotsEndAt, Time::RealNow() + shot->seconds);
    audio::Start({this, shot, Playback::OneShot}, volume);
}

void AudioSource::Stop() {
    clipEndsAt = shotsEndAt = 0;
    if (Mixer* mixer = audio::Output()) mixer->Stop(this);
}

bool AudioSource::IsPlaying() const {
    return Time::RealNow() < std::max(clipEndsAt, shotsEndAt);
}

void AudioSource::OnDisable() {
    Stop();
}

// Not `IsRunning`: a component that is enabled just before this one may already play through it.
bool AudioSource::CanPlay() const {
    return Enabled() && Object().IsActive();
}

}  // namespace engine
