/*
 * Turns single cells and whole tables of text into typed records and checks what is accepted,
 * refused and logged. Converted runs one cell through ConvertData and shows a refusal as nullopt.
 * SampleTable takes rows from tab-separated text or from JSON and answers lookups through an index
 * on id. Text loading drops a bad line and goes on, whereas JSON with a bad row leaves the earlier
 * rows in place.
 */
#include <locale>

#include "game_data/config/config_enums.h"
#include "game_data/config/json_cells.h"
#include "game_data/config/zq_config_data_table.h"
#include "support/engine_test.h"

namespace game {
namespace {

struct SampleRecord {
    int id = 0;
    float size = 0;
    std::string text;

    CONFIG_COLUMNS(id, size, text)
};

class SampleTable : public ZQConfigDataTable<SampleRecord> {
    // The index covers id alone, so a lookup by text gives null even when a row holds the value.
    void RebuildIndex() override { RebuildIndexByField("id"); }
};

template <class Field>
std::optional<Field> Converted(std::string_view text) {
    Field field{};
    if (!ConvertData(text, CellOf(field))) return std::nullopt;
    return field;
}

using ConfigTableTest = test::EngineTest;

TEST(ConfigCell, TextIsUnquotedAfterItsLastLineBreak) {
    // A backslash followed by n becomes a line break, and outer quotes are dropped only after the
    // last break: "x"\n"y" keeps the quotes round x and loses those round y.
    const std::pair<std::string, std::string> cases[] = {{"a\"\"b", "a\"b"},
                                                         {"abc\"", "abc"},
                                                         {"\"abc", "abc"},
                                                         {"\"", ""},
                                                         {"\"\"", ""},
                                                         {"x\\ny", "x\ny"},
                                                         {"\"x\"\\n\"y\"", "\"x\"\ny"}};
    for (const auto& [cell, text] : cases) EXPECT_EQ(Converted<std::string>(cell), text) << cell;
}

TEST(ConfigCell, EachTypeTakesOnlyItsOwnForm) {
    // An empty cell is 0 for int but is refused for int64 and float. Blanks round a number are
    // ignored, yet a cell with just a blank is refused.
    EXPECT_EQ(Converted<int>(""), 0);
    EXPECT_EQ(Converted<int>(" 7 "), 7);
    for (const char* bad : {"1.5", " ", "2147483648"}) EXPECT_FALSE(Converted<int>(bad)) << bad;
    for (const char* bad : {"", "nan", "1e99", "1,5"}) EXPECT_FALSE(Converted<float>(bad)) << bad;
    EXPECT_FALSE(Converted<std::int16_t>("40000"));
    EXPECT_FALSE(Converted<std::int64_t>(""));
    EXPECT_EQ(Converted<bool>(" TRUE "), true);
    EXPECT_EQ(Converted<bool>(" 1"), std::nullopt);
    EXPECT_EQ(Converted<ItemRarity>(" epic"), ItemRarity::Epic);
    EXPECT_EQ(Converted<ItemRarity>(""), ItemRarity::Common);
    EXPECT_FALSE(Converted<ItemRarity>("2"));
    EXPECT_EQ(Converted<engine::DateTime>("2026-01-05 10:20:30,000"),
              engine::DateTime::From(2026, 1, 5, 10, 20, 30));
    EXPECT_FALSE(Converted<engine::DateTime>("2026-02-30 10:20:30,000"));
}

TEST_F(ConfigTableTest, SkipsAndReportsBadLinesAndIndexesTheRest) {
    SampleTable table;
    table.LoadFromTextAsset("T",
                            "header\r\n1\t.5\tfirst\textra\r1\t2\t\n2\t1\n3\t\tx\n\n\t1\tlast\n");

    EXPECT_TRUE(table.isLoaded);
    ASSERT_EQ(table.Records().size(), 3u);
    EXPECT_EQ(table.GetRecordByIndex("id", 1), &table.Records()[0]);
    EXPECT_EQ(table.GetRecordsByIndex("id", 1).size(), 2u);
    EXPECT_EQ(table.GetRecordByIndex("id", 0), &table.Records()[2]);
    EXPECT_EQ(table.GetRecordByIndex("text", "first"), nullptr);
    EXPECT_TRUE(Logged("Load textasset T line 3 error 2,3"));
    EXPECT_TRUE(Logged("Load textasset T line 4 error"));
    EXPECT_TRUE(Logged("line 5 error 1,3"));
    EXPECT_FALSE(Logged("line 7"));
}

TEST_F(ConfigTableTest, APointSeparatesTheDecimalsInEveryLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new Comma));
    SampleTable table;
    table.LoadFromTextAsset("T", "header\n1\t2.5\tx\n2\t2,5\ty\n");
    // The old locale comes back before the ASSERT below, which leaves the function on failure and
    // would otherwise keep the comma for later tests.
    std::locale::global(previous);
    ASSERT_EQ(table.Records().size(), 1u);
    EXPECT_EQ(table.Records()[0].size, 2.5f);
}

TEST_F(ConfigTableTest, AMissingTableStaysUnloaded) {
    SampleTable table;
    table.LoadFromAssetPath("Configs/Share/Nowhere", true);
    EXPECT_FALSE(table.isLoaded);
    EXPECT_TRUE(Logged("Configs/Share/Nowhere"));
}

TEST_F(ConfigTableTest, JsonReplacesTheRowsOnlyWhenAllOfItIsSound) {
    SampleTable table;
    table.LoadFromJson(R"([{"id":9}])");
    table.LoadFromJson(R"([{"ID":4,"size":0.5,"text":"a"}])");
    // The first row here is good and the second is not, so neither is taken: the row with id 4 and
    // its index entry must survive.
    table.LoadFromJson(R"([{"id":5},{"id":"x"}])");
    EXPECT_TRUE(Logged("Load Json Failed!"));
    EXPECT_EQ(table.ConvertToJson(), R"({"data":[{"id":4,"size":0.5,"text":"a"}]})");
    EXPECT_NE(table.GetRecordByIndex("id", 4), nullptr);
}

TEST(JsonCells, RefuseWhatDoesNotFit) {
    // Brackets nested 30000 deep must end in an exception and not exhaust the stack.
    const std::string deep = std::string(30000, '[') + std::string(30000, ']');
    const std::string cells[] = {"[{",
                                 "{}",
                                 "[1]",
                                 R"([{"quantity":1e30}])",
                                 R"([{"quantity":1.5}])",
                                 R"([{"itemId":[]}])",
                                 "[\"\xff\"]",
                                 R"([{"a":)" + deep + R"(,"b":1}])"};
    for (const auto& cell : cells)
        EXPECT_ANY_THROW(ParseRewardListCell(cell)) << cell.substr(0, 30);
}

}  // namespace
}  // namespace game
