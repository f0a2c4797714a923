/*
 * Fills a glyph sheet with letters of many sizes and checks which rows it reports as changed and
 * what it does when room runs short. Frames are run between requests where the sheet needs the
 * chance to make room, since it cannot do so for letters asked for within one frame.
 */
#include "engine/render/text/glyph_sheet.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class GlyphSheetTest : public test::EngineTest {
protected:
    bool Has(char32_t letter, float pixels) {
        const GlyphShape shape{Font::GlyphOf(letter),
                               static_cast<std::uint16_t>(pixels * GlyphShape::Steps)};
        // An empty area means that the letter found no room.
        return sheet.Find(shape).area.size.x > 0;
    }

    /// More letters than fit at the largest size.
    bool HasACrowd() {
        bool all = true;
        for (char32_t letter = 0x3041; letter < 0x3041 + 180; ++letter) {
            // Asks for each letter even after one has failed, so the sheet meets the whole demand.
            all &= Has(letter, sheet.SizeLimit());
        }
        return all;
    }

    GlyphSheet sheet;
};

TEST_F(GlyphSheetTest, ReportsOnlyTheRowsThatChanged) {
    std::uint64_t revision = 0;
    // The first call reports the full sheet and moves the revision on, so later calls tell only
    // what is new since.
    EXPECT_EQ(sheet.ChangedSince(revision).count, GlyphSheet::Side);
    Has('A', 20);
    const auto first = sheet.ChangedSince(revision);
    Has('A', 20);
    EXPECT_EQ(sheet.ChangedSince(revision).count, 0);
    Has('A', 100);
    const auto second = sheet.ChangedSince(revision);
    // The large letter starts a row right below the small one's.
    EXPECT_EQ(second.first, first.count);
    EXPECT_GT(second.count, 70);
}

TEST_F(GlyphSheetTest, MakesRoomBeforeALetterGoesMissing) {
    for (float pixels = 100; pixels < 256; pixels += 0.25f) {
        ASSERT_TRUE(Has('W', pixels)) << pixels;
        Frames();
    }
    EXPECT_EQ(sheet.SizeLimit(), 256);
}

TEST_F(GlyphSheetTest, TradesDetailForRoomWhenOneFrameDoesNotFit) {
    EXPECT_FALSE(HasACrowd());
    Frames();
    EXPECT_TRUE(HasACrowd());

    std::uint64_t revision = 0;
    sheet.ChangedSince(revision);
    Frames();
    EXPECT_TRUE(HasACrowd());
    EXPECT_EQ(sheet.ChangedSince(revision).count, 0);
}

}  // namespace
}  // namespace engine
