#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A WAV or Ogg Vorbis resource. Clips live as long as the process, so a plain pointer holds one.
struct AudioClip {
    /// The file's name without folder or extension.
    std::string name;
    std::filesystem::path file;
    double seconds = 0;
};

/// By resource path: "Sounds/SFXs/sfx_button_click". A missing or broken clip counts as a failure
/// and gives null.
const AudioClip* LoadAudioClip(std::string_view path);
/// Every clip under a resource folder, sorted by path. Broken ones count as failures.
std::vector<const AudioClip*> LoadAudioClips(std::string_view folder);

}  // namespace engine
