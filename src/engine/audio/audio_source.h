#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips, at one level wherever its object is. It runs on real time, so it goes on while the
/// game is paused. It falls silent when it is disabled, deactivated or destroyed, and starts
/// nothing in those states. A copy has the same settings and is silent.
class AudioSource : public Component {
public:
    /// What the next `Play` plays, and whether it repeats.
    const AudioClip* clip = nullptr;
    bool loop = false;

    AudioSource() = default;
    AudioSource(const AudioSource& original);

    float Volume() const { return volume; }
    /// Kept within 0..1. What is playing follows at once, one-shots too.
    void SetVolume(float level);

    /// Plays `clip` from its start in place of what the last `Play` began. Silent without a clip.
    void Play();
    /// Plays once, on top of whatever is playing. Null is ignored.
    void PlayOneShot(const AudioClip* shot);
    /// Stops the one-shots too.
    void Stop();
    /// Of `Play` or any one-shot. It goes by the frame clock and not the device, so runs repeat.
    bool IsPlaying() const;

private:
    void OnDisable() override;
    bool CanPlay() const;

    float volume = 1;
    double clipEndsAt = 0;
    double shotsEndAt = 0;
};

}  // namespace engine
