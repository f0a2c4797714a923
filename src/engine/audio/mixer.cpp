/*
 * Plays voices through SDL_mixer in two ways. Most clips are decoded whole and play on a fixed set
 * of channels, whose voices and start times are mirrored in `channels`; streamed clips share the
 * single music stream, described by `streamed`. `Start` picks the way and makes room, while `Stop`
 * and `SetVolume` look in both places for a source's sounds. The sum of it all passes through the
 * limiter.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;
/// Shots closer together than this would only be heard as one louder shot.
constexpr double ShortestRepeat = 0.025;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Where there is no sound card, ALSA prints a page of errors on the terminal. SDL reports the same
/// in one line. The library stays loaded, or it would forget the handler.
void QuietenAlsa() {
    using Handler = decltype(&IgnoreAlsaError);
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    void* const setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
}

/// Floats leave the sum of the voices unclipped for the limiter.
bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The final 0 allows no change of format: SDL converts for the device, so `Limit` can count on
    // stereo floats.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) == 0) {
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// SDL_mixer calls this on the audio thread with the finished mix. A buffer of 1024 stereo frames
// is 8192 bytes, or 2048 floats.
void Limit(void* limiter, Uint8* mix, int bytes) {
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
}

// Rounds up, so that only 0 is silent: of SDL's 128 steps, a volume of 0.001 gives 0.128 and so
// step 1.
int LevelOf(float volume) {
    return static_cast<int>(std::ceil(volume * MIX_MAX_VOLUME));
}

void SetChannelVolume(int channel, float volume) {
    Mix_Volume(channel, LevelOf(volume));
}

}  // namespace

Mixer::Mixer() {
    // Must precede the first SDL start-up, or SDL would take over the interrupt and terminate
    // signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuietenAlsa();
    if (!OpenDevice()) {
        LogInfo("There is no sound device: {}", SDL_GetError());
        // The dummy driver plays into nothing, so the rest of the class works unchanged. The
        // override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenDevice()) throw std::runtime_error(SDL_GetError());
    }
    Mix_AllocateChannels(Channels);
    Mix_SetPostMix(Limit, &limiter);
}

// The order matters: the hook goes before the limiter it points to, and streams and chunks are
// freed while SDL_mixer is still open. Left to the members' own destructors, they would be freed
// after it had closed.
Mixer::~Mixer() {
    Mix_SetPostMix(nullptr, nullptr);
    StopStream();
    streams.clear();
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void Mixer::FreeStream::operator()(_Mix_Music* stream) const {
    Mix_FreeMusic(stream);
}

void Mixer::Decode(const AudioClip& clip) {
    if (IsStreamed(clip)) {
        OpenStream(clip);
    } else {
        DecodeWhole(clip);
    }
}

Mix_Chunk& Mixer::DecodeWhole(const AudioClip& clip) {
    // A failed load leaves an empty entry behind, which the next call tries to fill again.
    auto& chunk = chunks[&clip];
    if (!chunk) chunk.reset(Mix_LoadWAV(clip.file.c_str()));
    if (!chunk) throw ResourceError(fmt::format("{}: {}", clip.file.string(), SDL_GetError()));
    return *chunk;
}

_Mix_Music& Mixer::OpenStream(const AudioClip& clip) {
    auto& stream = streams[&clip];
    if (!stream) stream.reset(Mix_LoadMUS(clip.file.c_str()));
    if (!stream) throw ResourceError(fmt::format("{}: {}", clip.file.string(), SDL_GetError()));
    return *stream;
}

void Mixer::Start(const Voice& voice, float volume) {
    if (IsStreamed(*voice.clip)) return StartStream(voice, volume);
    // A source has one main sound, be it streamed or on a channel, so a new one replaces the
    // stream. One-shots play on top of it.
    if (voice.playback != Playback::OneShot && streamed.source == voice.source) StopStream();
    Mix_Chunk& chunk = DecodeWhole(*voice.clip);
    const std::optional<int> channel = ChooseChannel(voice);
    if (!channel) return;
    channels[*channel] = {voice, Time::RealNow()};
    Mix_HaltChannel(*channel);
    // A channel keeps the volume of its last voice, so it is set for each start.
    SetChannelVolume(*channel, volume);
    // This counts repeats, unlike the music call: 0 plays once and -1 goes on forever.
    Mix_PlayChannel(*channel, &chunk, voice.playback == Playback::Loop ? -1 : 0);
}

// A main sound takes over the channel its source already uses. Otherwise a clip at its limit of
// voices gives up its oldest one, even if a channel is idle; below the limit an idle channel is
// used, then the oldest voice. Loops are never taken from another source, so the result is empty
// when they fill every channel. It is also empty for a shot 10 ms after the same clip began, but
// not for one 30 ms after.
std::optional<int> Mixer::ChooseChannel(const Voice& voice) const {
    std::optional<int> idle, oldest, oldestOfClip;
    int voicesOfClip = 0;
    const auto keepOlder = [&](std::optional<int>& kept, int other) {
        if (!kept || channels[other].startedAt < channels[*kept].startedAt) kept = other;
    };
    const bool isShot = voice.playback == Playback::OneShot;
    for (int i = 0; i < Channels; ++i) {
        const auto& [playing, startedAt] = channels[i];
        // The entry in `channels` outlives its sound, so SDL is asked whether it still plays.
        if (!Mix_Playing(i)) {
            idle = i;
            continue;
        }
        if (!isShot && playing.source == voice.source && playing.playback != Playback::OneShot) {
            return i;
        }
        if (playing.playback == Playback::Loop) continue;
        keepOlder(oldest, i);
        if (playing.clip != voice.clip) continue;
        if (isShot && Time::RealNow() - startedAt < ShortestRepeat) return std::nullopt;
        keepOlder(oldestOfClip, i);
        ++voicesOfClip;
    }
    if (voicesOfClip >= VoicesPerClip) return oldestOfClip;
    return idle ? idle : oldest;
}

void Mixer::StartStream(const Voice& voice, float volume) {
    // Opened first: if the file is broken, this throws before anything has been silenced.
    _Mix_Music& stream = OpenStream(*voice.clip);
    for (int i = 0; i < Channels; ++i) {
        const Voice& playing = channels[i].voice;
        if (playing.source != voice.source || playing.playback == Playback::OneShot) continue;
        Mix_HaltChannel(i);
        channels[i] = {};
    }
    // There is only one music stream, so this ends another source's stream as well.
    StopStream();
    streamed = voice;
    Mix_VolumeMusic(LevelOf(volume));
    // A count of 1 plays it once.
    if (Mix_PlayMusic(&stream, voice.playback == Playback::Loop ? -1 : 1) != 0) {
        LogWarning("{} cannot be played: {}", voice.clip->file.string(), SDL_GetError());
        streamed = {};
    }
}

void Mixer::StopStream() {
    if (!streamed.source) return;
    Mix_HaltMusic();
    streamed = {};
}

void Mixer::SetVolume(const AudioSource* source, float volume) {
    for (int i = 0; i < Channels; ++i) {
        if (channels[i].voice.source == source) SetChannelVolume(i, volume);
    }
    if (streamed.source == source) Mix_VolumeMusic(LevelOf(volume));
}

void Mixer::Stop(const AudioSource* source) {
    if (streamed.source == source) StopStream();
    for (int i = 0; i < Channels; ++i) {
        if (channels[i].voice.source != source) continue;
        Mix_HaltChannel(i);
        // Clearing the entry parts the channel from the source, so a later `SetVolume` passes it
        // by.
        channels[i] = {};
    }
}

}  // namespace engine
