/*
 * Turns bytes and text into gzip and back with zlib. The byte functions drive a writer or reader
 * directly, while the text functions wrap the same two in stream buffers, so that one copy loop
 * can pump them through standard streams. A writer appends to a sink its caller owns, and its
 * output is whole only after Finish. A reader pulls from bytes that must outlive it. zlib's
 * failures leave as CompressionError, and the destructors release zlib's state.
 */
#include "foundation/helpers/compression.h"

#include <array>
#include <memory>
#include <span>
#include <sstream>
#include <streambuf>

#include <utf8.h>
#include <zlib.h>

namespace game::Compression {
namespace {

/// Asks zlib for a gzip wrapper rather than its own.
constexpr int GzipWindowBits = 15 + 16;
constexpr int MemoryLevel = 8;
constexpr std::size_t CopyBufferSize = 4096;

std::unique_ptr<Bytes> decompressBuffer;

// zlib does not set a message for every failure; the general text for the code stands in.
[[noreturn]] void Fail(const z_stream& stream, int code) {
    throw CompressionError(stream.msg ? stream.msg : zError(code));
}

/// Deflates into `sink` as it is written to.
class GzipWriter {
public:
    explicit GzipWriter(Bytes& sink) : sink(sink) {
        if (const int code = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED,
                                          GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY);
            code != Z_OK)
            Fail(stream, code);
    }
    ~GzipWriter() { deflateEnd(&stream); }
    // A copy would share zlib's internal state, and both destructors would then end it.
    GzipWriter(const GzipWriter&) = delete;
    GzipWriter& operator=(const GzipWriter&) = delete;

    void Write(std::span<const std::uint8_t> data) {
        stream.next_in = const_cast<Bytef*>(data.data());  // zlib's input is const in all but name
        stream.avail_in = static_cast<uInt>(data.size());
        while (stream.avail_in > 0) Deflate(Z_NO_FLUSH);
    }
    // Flushes what zlib still holds and writes the trailer, which the destructor does not do. One
    // chunk may be too small for the rest, hence the loop. With no input at all, this still makes
    // a whole, empty gzip stream.
    void Finish() {
        while (Deflate(Z_FINISH) != Z_STREAM_END) {
        }
    }

private:
    int Deflate(int flush) {
        std::array<Bytef, CopyBufferSize> chunk;
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        const int code = deflate(&stream, flush);
        // Z_BUF_ERROR only means that no progress was possible this time, so it is not a failure.
        if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR) Fail(stream, code);
        // next_out now points past the last byte written: with 4000 of 4096 bytes still free, 96
        // are appended.
        sink.insert(sink.end(), chunk.data(), stream.next_out);
        return code;
    }

    Bytes& sink;
    z_stream stream{};
};

/// Inflates `source`, which may hold several gzip members one after another.
class GzipReader {
public:
    explicit GzipReader(std::span<const std::uint8_t> source) {
        if (const int code = inflateInit2(&stream, GzipWindowBits); code != Z_OK)
            Fail(stream, code);
        stream.next_in = const_cast<Bytef*>(source.data());
        stream.avail_in = static_cast<uInt>(source.size());
    }
    ~GzipReader() { inflateEnd(&stream); }
    GzipReader(const GzipReader&) = delete;
    GzipReader& operator=(const GzipReader&) = delete;

    /// 0 once the last member has ended. Throws when the bytes end inside a member.
    std::size_t Read(std::uint8_t* into, std::size_t size) {
        stream.next_out = into;
        stream.avail_out = static_cast<uInt>(size);
        // Fills the whole request unless the data ends: 5000 unpacked bytes read 4096 at a time
        // give 4096, 904, then 0.
        while (stream.avail_out > 0 && !finished) {
            const int code = inflate(&stream, Z_NO_FLUSH);
            if (code == Z_STREAM_END) {
                // Input left after a member must begin another one; the reset keeps the input
                // position, and bytes without a gzip header then fail.
                if (stream.avail_in == 0) {
                    finished = true;
                } else if (const int reset = inflateReset(&stream); reset != Z_OK) {
                    Fail(stream, reset);
                }
            } else if (code == Z_BUF_ERROR && stream.avail_in == 0) {
                // There is still room for output here, so the lack of progress means the input ran
                // out. Empty input ends up here too.
                throw CompressionError("unexpected end of the gzip stream");
            } else if (code != Z_OK) {
                Fail(stream, code);
            }
        }
        return size - stream.avail_out;
    }

private:
    z_stream stream{};
    bool finished = false;
};

// It sets no put area, so characters go straight to the writer and nothing waits here when Finish
// is called.
class GzipOutputBuffer : public std::streambuf {
public:
    explicit GzipOutputBuffer(Bytes& sink) : writer(sink) {}
    void Finish() { writer.Finish(); }

private:
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        writer.Write({reinterpret_cast<const std::uint8_t*>(data), static_cast<size_t>(count)});
        return count;
    }
    int_type overflow(int_type letter) override {
        if (traits_type::eq_int_type(letter, traits_type::eof()))
            return traits_type::not_eof(letter);
        const char one = traits_type::to_char_type(letter);
        xsputn(&one, 1);
        return letter;
    }

    GzipWriter writer;
};

class GzipInputBuffer : public std::streambuf {
public:
    explicit GzipInputBuffer(std::span<const std::uint8_t> source) : reader(source) {}

private:
    int_type underflow() override {
        const std::size_t count =
            reader.Read(reinterpret_cast<std::uint8_t*>(window.data()), window.size());
        if (count == 0) return traits_type::eof();
        setg(window.data(), window.data(), window.data() + count);
        // The conversion keeps a 0xFF byte as 255, distinct from eof.
        return traits_type::to_int_type(window[0]);
    }

    GzipReader reader;
    std::array<char, CopyBufferSize> window;
};

}  // namespace

Bytes CompressData(Bytes data, int level) {
    if (level == 0) return data;
    Bytes packed;
    GzipWriter writer(packed);
    writer.Write(data);
    writer.Finish();
    return packed;
}

Bytes DecompressData(Bytes data, int level) {
    if (level == 0) return data;
    if (!decompressBuffer) decompressBuffer = std::make_unique<Bytes>(decompressBufferSize);
    Bytes& buffer = *decompressBuffer;
    Bytes unpacked;
    // The reader keeps a pointer into `data`, which as a parameter lives until the return.
    GzipReader reader(data);
    while (const std::size_t count = reader.Read(buffer.data(), buffer.size())) {
        unpacked.insert(unpacked.end(), buffer.begin(), buffer.begin() + count);
    }
    return unpacked;
}

Bytes Gzip(const std::string& text) {
    Bytes packed;
    std::istringstream source(text);
    GzipOutputBuffer buffer(packed);
    std::ostream destination(&buffer);
    // A stream swallows what its buffer throws and sets badbit; with this mask it rethrows the
    // original, so a CompressionError reaches the caller.
    destination.exceptions(std::ios::badbit);
    CopyTo(source, destination);
    buffer.Finish();
    return packed;
}

std::string UnGzip(const Bytes& data) {
    GzipInputBuffer buffer(data);
    std::istream source(&buffer);
    source.exceptions(std::ios::badbit);
    std::ostringstream destination;
    CopyTo(source, destination);
    const std::string text = std::move(destination).str();
    // Decoding waits for the whole text, so a sequence split between two chunks stays intact.
    return UTF8Decoded(Bytes(text.begin(), text.end()));
}

Bytes UTF8Encoded(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string UTF8Decoded(const Bytes& data) {
    const std::string bytes(data.begin(), data.end());
    return utf8::replace_invalid(bytes);
}

void CopyTo(std::istream& source, std::ostream& destination) {
    std::array<char, CopyBufferSize> buffer;
    for (;;) {
        source.read(buffer.data(), buffer.size());
        // The last, short read sets failbit yet still delivers its bytes, so the count decides and
        // not the stream's state. The next read then gives 0 and ends the loop.
        const std::streamsize count = source.gcount();
        if (count == 0) break;
        destination.write(buffer.data(), count);
        if (!destination) throw std::ios_base::failure("the destination took no more");
    }
}

}  // namespace game::Compression
