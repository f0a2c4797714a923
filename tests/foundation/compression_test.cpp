/*
 * Takes text and bytes through the compression helpers and back, lets them exchange files with the
 * system's gzip program, and feeds them damaged streams and invalid UTF-8. The same long text
 * serves most of the tests, so that results are checked across buffer borders and not just on tiny
 * input.
 */
#include "foundation/helpers/compression.h"

#include <gmock/gmock.h>

#include "support/process.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using Compression::Bytes;
using Compression::CompressionError;

/// Long enough to span several buffers, and with letters beyond ASCII.
std::string Story() {
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += "Zombie " + std::to_string(i) + " \xC3\xA9\xE2\x9C\x93\n";
    return text;
}

Bytes AsBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(CompressionTest, TextAndBytesComeBackWhole) {
    for (const std::string& text : {std::string(), std::string("a"), Story()}) {
        EXPECT_EQ(Compression::UnGzip(Compression::Gzip(text)), text);
        const Bytes bytes = AsBytes(text);
        EXPECT_EQ(Compression::DecompressData(Compression::CompressData(bytes, 5), 5), bytes);
    }
    const Bytes story = AsBytes(Story());
    EXPECT_LT(Compression::CompressData(story, 1).size(), story.size() / 4);
    // The second argument works as a switch, not as a strength: 1 and 9 give the same bytes, and 0
    // hands the input back unchanged in both directions.
    EXPECT_EQ(Compression::CompressData(story, 9), Compression::CompressData(story, 1));
    EXPECT_EQ(Compression::CompressData(story, 0), story);
    EXPECT_EQ(Compression::DecompressData(story, 0), story);
}

TEST(CompressionTest, TheSystemsGzipReadsOursAndWeReadItsOwn) {
    const test::TempFolder folder;
    const std::string story = Story();
    const Bytes ours = Compression::Gzip(story);
    // The explicit size matters, since compressed data may contain zero bytes that would end a C
    // string early.
    folder.Write("ours.gz", {reinterpret_cast<const char*>(ours.data()), ours.size()});
    const test::Outcome unpacked = test::RunToEnd({"gzip", "-dc", folder / "ours.gz"});
    ASSERT_EQ(unpacked.status, 0) << unpacked.errors;
    EXPECT_EQ(unpacked.output, story);

    for (const char* strength : {"-1", "-9"}) {
        folder.Write("theirs", story);
        // Given a file, gzip by default stores its name in the header, so reading this output also
        // means skipping that optional field.
        const test::Outcome packed = test::RunToEnd({"gzip", strength, "-c", folder / "theirs"});
        ASSERT_EQ(packed.status, 0) << packed.errors;
        EXPECT_EQ(Compression::UnGzip(AsBytes(packed.output)), story);
        EXPECT_EQ(Compression::DecompressData(AsBytes(packed.output), 1), AsBytes(story));
    }
}

TEST(CompressionTest, BytesThatAreNoWholeStreamFailWithTheCause) {
    const Bytes whole = Compression::Gzip(Story());
    const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    Bytes noHeader = whole;
    // A gzip stream starts with the byte 0x1F.
    noHeader[0] = 'x';
    Bytes badCheck = Compression::Gzip("short");
    // The stream ends with four bytes of checksum and four of length, so the sixth byte from the
    // end belongs to the checksum. Flipping its bits leaves the compressed data itself intact.
    badCheck[badCheck.size() - 6] ^= 0xFF;

    // The second case lacks just the last byte of the length: the text is complete by then, yet
    // the stream must still be refused.
    const std::pair<Bytes, const char*> cases[] = {
        {cut, "unexpected end"},
        {Bytes(whole.begin(), whole.end() - 1), "unexpected end"},
        {{}, "unexpected end"},
        {noHeader, "incorrect header check"},
        {badCheck, "incorrect data check"},
    };
    for (const auto& [bytes, cause] : cases) {
        EXPECT_THAT([&] { Compression::UnGzip(bytes); },
                    testing::ThrowsMessage<CompressionError>(testing::HasSubstr(cause)));
        EXPECT_THAT([&] { Compression::DecompressData(bytes, 1); },
                    testing::ThrowsMessage<CompressionError>(testing::HasSubstr(cause)));
    }
}

TEST(CompressionTest, InvalidUtf8IsReplacedAndValidPassesAsItIs) {
    EXPECT_EQ(Compression::UTF8Decoded(Compression::UTF8Encoded("\xE2\x9C\x93 ok")),
              "\xE2\x9C\x93 ok");
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one. The single bad byte becomes one U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(Compression::UTF8Decoded(AsBytes("a\xFF"
                                               "b")),
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
}  // namespace game
