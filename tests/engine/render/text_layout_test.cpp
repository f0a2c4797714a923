/*
 * Checks rich text parsing and the layout of letters into lines. The parser turns text into
 * letters that carry their own colour, weight, scale or sprite, and the layout gives each letter a
 * pen position inside a box. Expected widths are measured with the same fonts instead of being
 * written down, so the wrapping tests don't depend on exact letter sizes.
 */
#include "engine/render/text/text_layout.h"

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/text/unicode.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using RichTextTest = test::EngineTest;
using TextLayoutTest = test::EngineTest;

// Starts a new line whenever the pen's height changes. The infinite first baseline differs from
// any real one, so the first letter opens a line before back() is used. Empty lines have no
// letters and don't appear here.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    float baseline = INFINITY;
    for (const PlacedLetter& placed : layout.letters) {
        if (std::exchange(baseline, placed.pen.y) != placed.pen.y) lines.emplace_back();
        lines.back() += EncodeUtf8({&placed.letter.code, 1});
    }
    return lines;
}

// Without wrapping the box doesn't matter, so this is the text's natural width.
float WidthOf(std::string_view text) {
    return LayOutText(text, {}, Vec2{0}).bounds.size.x;
}

TEST_F(RichTextTest, TagsNestAndRunToTheEndWhenLeftOpen) {
    const auto letters =
        ParseRichText("a<color=green>b<color=\"#102030\"><b>c</color>d</b></color><size=70%><u>e");
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_FALSE(letters[0].color);
    EXPECT_EQ(letters[1].color, Color::Hex(0x9BEA4A));
    EXPECT_EQ(letters[2].color, Color::Hex(0x102030));
    EXPECT_EQ(letters[3].color, Color::Hex(0x9BEA4A));
    EXPECT_TRUE(letters[3].bold);
    EXPECT_FALSE(letters[4].color || letters[4].bold);
    EXPECT_FLOAT_EQ(letters[4].scale, 0.7f);
    EXPECT_TRUE(letters[4].underlined);
}

TEST_F(RichTextTest, AnythingElseShowsAsWritten) {
    for (const char* text : {"1 < 2 > 0", "<>", "<i>x</i>", "<color=plaid>", "<color=", "<size=70>",
                             "<size=-5%>", "<size=nan%>", "<sprite name=nothing>", "é<"}) {
        EXPECT_EQ(PlainText(text), text);
    }
    // Closing tags with nothing to close vanish, while a bracket that starts no tag stays.
    EXPECT_EQ(PlainText("<<b>a</size></b></b>"), "<a");
    // A stray byte becomes one replacement character, and a sequence cut short becomes one for
    // each of its bytes.
    EXPECT_EQ(PlainText("a\xFF<b>b\xE2\x82"), "a\uFFFDb\uFFFD\uFFFD");
}

TEST_F(RichTextTest, SpritesAreFoundByTheirShortOrFullName) {
    const Sprite* coin =
        FindSprite("text_GO") ? FindSprite("text_GO") : LoadSprite("icon_reward_GO");
    const auto letters = ParseRichText("<sprite name=GO><sprite name=\"GO\"><sprite name=white>");
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0].sprite, coin);
    EXPECT_EQ(letters[1].sprite, coin);
    EXPECT_EQ(letters[2].sprite, LoadSprite("white"));
}

TEST_F(RichTextTest, LiteralTextNeitherOpensNorClosesTags) {
    for (const std::string name : {"</color><size=900%>Bob", "<sprite name=GO>", "<<b>>", "<"}) {
        // The b> after the name is a trap: a name ending in an open bracket would form a bold tag
        // with it. The last letter being red shows that the name didn't close the outer colour.
        const std::string text = "<color=red>" + Literal(name) + "b>";
        EXPECT_EQ(PlainText(text), name + "b>");
        EXPECT_EQ(ParseRichText(text).back().color, Color::Hex(0xFF5247));
    }
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndSplitsOnlyThoseTooLongForALine) {
    const auto wrapped = [](std::string_view text, float width) {
        return LinesOf(LayOutText(text, {.wrap = true}, {width, 0}));
    };
    EXPECT_THAT(wrapped("lay the   pipes\nnow", WidthOf("lay the")),
                ElementsAre("lay the", "pipes", "now"));
    // The long word moves to its own line before it is split, 7 letters as 3 + 3 + 1.
    EXPECT_THAT(wrapped("a 0000000", WidthOf("000")), ElementsAre("a", "000", "000", "0"));
    // A line takes at least one letter even when none fits.
    EXPECT_THAT(wrapped("ab", 1), ElementsAre("a", "b"));
    EXPECT_THAT(LinesOf(LayOutText("lay the", {}, {1, 1})), ElementsAre("lay the"));
    EXPECT_EQ(LayOutText("a\n\nb", {}, Vec2{0}).lineCount, 3);
}

TEST_F(TextLayoutTest, AlignsEachLineInTheBox) {
    const Vec2 box{400, 200};
    const auto corner = LayOutText(
        "long line\nx", {.align = TextAlign::Right, .verticalAlign = VerticalAlign::Top}, box);
    EXPECT_NEAR(glm::distance(corner.bounds.Max(), box), 0, 0.01f);
    EXPECT_NEAR(corner.letters.back().pen.x + corner.letters.back().advance, box.x, 0.01f);
    EXPECT_NEAR(glm::distance(LayOutText("x", {}, box).bounds.Center(), box / 2.0f), 0, 0.01f);
}

TEST_F(TextLayoutTest, ShrinksJustEnoughAndNotBelowTheMinimum) {
    const float width = WidthOf("Flamethrower");
    const TextStyle style{.wrap = true, .shrink = true};
    EXPECT_EQ(LayOutText("Flamethrower", style, {width, 32}).size, 32);
    // Width shrinks with size, so half the room gives 32 / 2 = 16. Shrinking comes before
    // splitting the word, hence the single line.
    const auto half = LayOutText("Flamethrower", style, {width / 2, 500});
    EXPECT_NEAR(half.size, 16, 0.1f);
    EXPECT_EQ(half.lineCount, 1);
    // Two lines need 2.2 times the size in height, and 44 / 2.2 = 20.
    EXPECT_NEAR(LayOutText("a\nb", style, {500, 44}).size, 20, 0.1f);
    EXPECT_EQ(LayOutText("Flamethrower", style, {1, 1}).size, style.minSize);
}

TEST_F(TextLayoutTest, FallsBackForLettersThatTheMainFontLacks) {
    const auto letters = LayOutText("Aש\U0010FFFD", {}, Vec2{0}).letters;
    EXPECT_EQ(letters[0].glyph.face, 0);
    EXPECT_EQ(letters[1].glyph.face, 1);
    EXPECT_GT(letters[2].advance, 0);
}

TEST_F(TextLayoutTest, AbsurdSizesGiveFiniteLayouts) {
    for (const float absurd : {0.0f, -5.0f, 1e-30f, 1e38f, INFINITY, NAN}) {
        const TextStyle style{
            .size = absurd, .wrap = true, .shrink = true, .minSize = absurd, .lineSpacing = absurd};
        for (const Vec2& box : {Vec2{absurd}, Vec2{100}}) {
            const Rect bounds = LayOutText("a <size=1e30%>b\nc", style, box).bounds;
            // The sum is finite only if both coordinates are.
            EXPECT_TRUE(std::isfinite(bounds.Max().x + bounds.Max().y)) << absurd;
        }
    }
}

}  // namespace
}  // namespace engine
