/*
 * Builds a whole RIFF file in memory, a 44-byte header and then the samples, interleaved when the
 * two sides differ.
 */
#include "wav.h"

#include <cmath>

namespace sound {

std::string EncodeWav(const Stereo& sound) {
    const int channels = sound[0] == sound[1] ? 1 : 2;
    const int frameBytes = 2 * channels;
    const long dataBytes = std::ssize(sound[0]) * frameBytes;
    std::string wav;
    // Appends the lowest byte first, as RIFF wants: put(300, 2) adds 44, then 1.
    const auto put = [&](long value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> 8 * i);
    };
    constexpr int FormatBytes = 16, Pcm = 1, Bits = 16;
    wav += "RIFF";
    // 36 counts "WAVE" (4), the format chunk (8 + 16) and the data chunk's head (8).
    put(dataBytes + 36, 4);
    wav += "WAVEfmt ";
    put(FormatBytes, 4);
    put(Pcm, 2);
    put(channels, 2);
    put(SampleRate, 4);
    put(SampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(Bits, 2);
    wav += "data";
    put(dataBytes, 4);
    for (std::size_t i = 0; i < sound[0].size(); ++i) {
        for (int side = 0; side < channels; ++side) put(std::lround(sound[side][i] * 32767), 2);
    }
    return wav;
}

}  // namespace sound
