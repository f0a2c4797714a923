#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

/// Packs bytes and text into the gzip format and back. Text is UTF-8. Decompression shares one
/// buffer, so it belongs on the main thread.
namespace game::Compression {

using Bytes = std::vector<std::uint8_t>;

/// Bytes that are not a whole gzip stream, with the cause that the stream gave.
struct CompressionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t decompressBufferSize = 4096;

/// Level 0 gives the bytes back untouched; any other level compresses them, always alike.
Bytes CompressData(Bytes data, int level);
/// Level 0 gives the bytes back untouched; any other level reads them back from gzip.
Bytes DecompressData(Bytes data, int level);

Bytes Gzip(const std::string& text);
std::string UnGzip(const Bytes& data);

Bytes UTF8Encoded(const std::string& text);
/// A byte that is not part of a valid sequence becomes U+FFFD.
std::string UTF8Decoded(const Bytes& data);

/// Until a read gives nothing. What either stream throws reaches the caller.
void CopyTo(std::istream& source, std::ostream& destination);

}  // namespace game::Compression
