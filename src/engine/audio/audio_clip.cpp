/*
 * Loads each sound file once and hands out pointers to the shared entry, decoding it ahead of its
 * first use when there is an output.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_file.h"
#include "engine/core/guard.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

const AudioClip& ClipOf(const std::filesystem::path& file) {
    // A map never moves its elements, so the addresses given out stay valid as it grows.
    static std::map<std::filesystem::path, AudioClip> clips;
    if (const auto found = clips.find(file); found != clips.end()) return found->second;
    AudioClip clip{file.stem(), file, ReadSoundLength(file)};
    return clips[file] = std::move(clip);
}

}  // namespace

const AudioClip* LoadAudioClip(std::string_view path) {
    const AudioClip* loaded = nullptr;
    Guarded(nullptr, "loading a sound", [&] {
        const AudioClip& clip = ClipOf(RequireResource(path));
        if (Mixer* mixer = audio::Output()) mixer->Decode(clip);
        // Set last, so a clip whose decoding throws comes back as null.
        loaded = &clip;
    });
    return loaded;
}

std::vector<const AudioClip*> LoadAudioClips(std::string_view folder) {
    std::vector<const AudioClip*> clips;
    for (const std::string& path : ListResources(folder)) {
        if (const AudioClip* clip = LoadAudioClip(path)) clips.push_back(clip);
    }
    return clips;
}

}  // namespace engine
