#pragma once

#include <filesystem>

namespace engine {

/// The seconds of a WAV or Ogg Vorbis file, found without decoding it. Throws `ResourceError` when
/// it is neither, is cut short or is empty.
double ReadSoundLength(const std::filesystem::path& file);

}  // namespace engine
