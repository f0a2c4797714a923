#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class AudioSource;

enum class Playback { Once, Loop, OneShot };

/// One playing of a clip.
struct Voice {
    const AudioSource* source = nullptr;
    const AudioClip* clip = nullptr;
    Playback playback = Playback::Once;
};

/// The sound device, fed with 44.1 kHz stereo floats. A battle starts far more sounds than an ear
/// can tell apart, so the oldest voice gives way when a clip or the whole mix has too many. Loops
/// never give way.
///
/// A long clip, such as a track of music, would take tens of megabytes decoded; it is streamed from
/// its file instead, one at a time: a second one replaces the first.
class Mixer {
public:
    static constexpr int Channels = 48;
    static constexpr int VoicesPerClip = 4;
    /// Clips of more seconds are streamed.
    static constexpr double LongestDecoded = 20;

    /// Falls back on a silent driver. Throws `std::runtime_error` when even that fails.
    Mixer();
    ~Mixer();

    /// Done once for each clip; a long one is only opened. Throws `ResourceError` when the file is
    /// broken.
    void Decode(const AudioClip& clip);

    /// Unless it is a one-shot, it replaces the source's voice that is not one.
    void Start(const Voice& voice, float volume);
    void SetVolume(const AudioSource* source, float volume);
    void Stop(const AudioSource* source);

private:
    struct Channel {
        Voice voice;
        double startedAt = 0;
    };
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct FreeStream {
        void operator()(_Mix_Music* stream) const;
    };

    static bool IsStreamed(const AudioClip& clip) { return clip.seconds > LongestDecoded; }
    Mix_Chunk& DecodeWhole(const AudioClip& clip);
    _Mix_Music& OpenStream(const AudioClip& clip);
    std::optional<int> ChooseChannel(const Voice& voice) const;
    void StartStream(const Voice& voice, float volume);
    void StopStream();

    std::array<Channel, Channels> channels;
    std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks;
    std::map<const AudioClip*, std::unique_ptr<_Mix_Music, FreeStream>> streams;
    /// The voice of the clip being streamed; its source is null when there is none.
    Voice streamed;
    /// Belongs to the device's thread.
    Limiter limiter;
};

}  // namespace engine
