/*
 * Finds how long a sound lasts from a few stored fields, without decoding. The first bytes choose
 * the format, and one reader then goes to the matching function, which hops from chunk to chunk or
 * page to page by the sizes written there. Both finish by dividing an amount by a rate. What is
 * wrong with the content leaves through `Fail`, with the file's path in front.
 */
#include "engine/audio/sound_file.h"

#include <cstdint>
#include <fstream>

#include <fmt/core.h>

#include "engine/storage/resources.h"

namespace engine {
namespace {

/// Reads the fields of a file by their offsets, and throws when one lies past its end.
class Fields {
public:
    explicit Fields(const std::filesystem::path& file)
        : file(file), stream(file, std::ios::binary), size(std::filesystem::file_size(file)) {}

    std::uint64_t Size() const { return size; }

    std::string Bytes(std::uint64_t offset, std::size_t count) {
        std::string bytes(count, '\0');
        stream.seekg(static_cast<std::streamoff>(offset));
        if (!stream.read(bytes.data(), std::ssize(bytes))) Fail("is cut short");
        return bytes;
    }

    /// Little-endian.
    std::uint64_t Number(std::uint64_t offset, std::size_t count) {
        const std::string bytes = Bytes(offset, count);
        // The last byte weighs most, so the loop runs from the back: 44 AC 00 00 gives 0xAC44,
        // which is 44100.
        std::uint64_t value = 0;
        while (count-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[count]);
        return value;
    }

    double Seconds(std::uint64_t amount, std::uint64_t perSecond) const {
        // A WAV whose "data" comes before its "fmt " also ends here, as its rate is still 0.
        if (amount == 0 || perSecond == 0) Fail("holds no sound");
        return static_cast<double>(amount) / static_cast<double>(perSecond);
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw ResourceError(fmt::format("{} {}", file.string(), problem));
    }

private:
    std::filesystem::path file;
    std::ifstream stream;
    std::uint64_t size;
};

/// A chunk is a four-letter name, a size, and a body padded to an even length.
double WavLength(Fields& wav) {
    std::uint64_t bytesPerSecond = 0;
    // Skips "RIFF", the total size and "WAVE". Only a return or a throw ends the loop; running out
    // of chunks fails in `Bytes`.
    for (std::uint64_t chunk = 12;;) {
        const std::string name = wav.Bytes(chunk, 4);
        const std::uint64_t size = wav.Number(chunk + 4, 4);
        const std::uint64_t body = chunk + 8;
        if (body + size > wav.Size()) wav.Fail("is cut short");
        if (name == "fmt ") bytesPerSecond = wav.Number(body + 8, 4);
        if (name == "data") return wav.Seconds(size, bytesPerSecond);
        // A body of 5 bytes at 44 puts the next chunk at 50, not 49.
        chunk = body + size + size % 2;
    }
}

/// The first page states the sample rate, and the last one the samples up to its end.
double OggLength(Fields& ogg) {
    constexpr std::uint64_t PageHeader = 27;
    const auto segmentCount = [&](std::uint64_t page) { return ogg.Number(page + 26, 1); };
    const std::uint64_t firstPacket = PageHeader + segmentCount(0);
    if (ogg.Bytes(firstPacket, 7) != "\1vorbis") ogg.Fail("is not Ogg Vorbis");

    std::uint64_t page = 0;
    const auto endsStream = [&] { return (ogg.Number(page + 5, 1) & 4) != 0; };
    while (!endsStream()) {
        // One byte per segment, holding its size. With sizes 255 and 10, the next page starts 27 +
        // 2 + 265 = 294 bytes on. Read as signed, 255 would step backwards.
        const std::string segments = ogg.Bytes(page + PageHeader, segmentCount(page));
        page += PageHeader + segments.size();
        for (const unsigned char size : segments) page += size;
    }
    return ogg.Seconds(ogg.Number(page + 6, 8), ogg.Number(firstPacket + 12, 4));
}

}  // namespace

double ReadSoundLength(const std::filesystem::path& file) {
    Fields fields(file);
    const std::string magic = fields.Bytes(0, 4);
    if (magic == "RIFF" && fields.Bytes(8, 4) == "WAVE") return WavLength(fields);
    if (magic == "OggS") return OggLength(fields);
    fields.Fail("is neither a WAV nor an OGG file");
}

}  // namespace engine
