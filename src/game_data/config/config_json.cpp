// All that the tables do with JSON: the cells that hold it, and whole tables in that form.

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game_data/config/config_table.h"
#include "game_data/config/json_cells.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Level 64 still passes, and level 65 is refused.
constexpr int MaxDepth = 64;
/// Reading an object takes time by the square of its members.
constexpr std::size_t MaxCellSize = 64 << 10;

/// Copying a value recurses, so one nested without bound would overflow the stack.
void RequireShallow(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Skips the escaped character, so that an escaped quote does not end the string.
        if (c == '\\') ++i;
        if (c == '"') inString = !inString;
        // Brackets inside a string are text and add no depth.
        if (inString) continue;
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') --depth;
        if (depth > MaxDepth) throw ConfigError("The JSON is nested too deeply");
    }
}

Json Parse(std::string_view text) {
    RequireShallow(text);
    // Blank text gives the same null as a JSON null, which callers take as nothing there.
    // Malformed text throws.
    return engine::Trim(text).empty() ? Json() : Json::parse(text);
}

void Require(bool holds, std::string_view wanted, const Json& found) {
    if (!holds) throw ConfigError(fmt::format("Expected {} but found {}", wanted, found.dump()));
}

void ReadField(const Json& value, const Cell& field) {
    // A null leaves the field at its default.
    if (value.is_null()) return;
    Require(value.is_primitive(), "a plain value", value);
    std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    // A string field takes the text as it is: JSON has already resolved its escapes, and
    // `ConvertData` would strip quotes that belong to it. A number or a boolean is stored as
    // written, so 5 gives "5".
    if (const auto* target = std::get_if<std::string*>(&field)) {
        **target = std::move(text);
        return;
    }
    // Lets an integer field take a whole number written as 3.0, which is cut to 3. A value of 2.5
    // keeps its fraction.
    if (value.is_number_float() && text.ends_with(".0")) text.resize(text.size() - 2);
    Require(ConvertData(text, field), "a value that fits its field", value);
}

void ReadFields(const Json& object, const std::vector<std::string_view>& names,
                const std::vector<Cell>& fields) {
    Require(object.is_object(), "an object", object);
    for (const auto& [name, value] : object.items()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Members that match no name are ignored. When two differ only in letter case, the
            // later one wins.
            if (engine::EqualsIgnoreCase(name, names[i])) ReadField(value, fields[i]);
        }
    }
}

void Read(const Json& json, CustomItemReward& reward) {
    ReadFields(json, {"itemId", "quantity", "customData"},
               CellsOf(reward.itemId, reward.quantity, reward.customData));
}

void Read(const Json& json, ConfigWaveSpawnEnemyRecord& spawn) {
    ReadFields(json, {"unit", "level", "num", "interval", "delay", "pos", "randomrate"},
               CellsOf(spawn.unit, spawn.level, spawn.num, spawn.interval, spawn.delay, spawn.pos,
                       spawn.randomrate));
}

template <class Item>
void Read(const Json& json, std::vector<Item>& items) {
    // A null passes as an empty list, so a wave whose rewards are null still gets its entry.
    Require(json.is_array() || json.is_null(), "an array", json);
    for (const Json& item : json) {
        // Null items are skipped and leave no default entry behind.
        if (!item.is_null()) Read(item, items.emplace_back());
    }
}

void Read(const Json& json, RewardsByWave& waves) {
    Require(json.is_object(), "an object", json);
    // The ordered JSON type keeps the waves as the cell lists them.
    for (const auto& [wave, rewards] : json.items()) {
        Read(rewards, waves.emplace_back(wave, std::vector<CustomItemReward>{}).second);
    }
}

template <class Value>
std::optional<Value> ParseCell(std::string_view cell) {
    // Tested before any parsing, so that an overlong cell costs no time. Whole tables call `Parse`
    // directly and are not held to this limit.
    if (cell.size() > MaxCellSize) throw ConfigError("A JSON cell is too long");
    const Json json = Parse(cell);
    // Only a blank or null cell is absent: an empty array gives a list that is present and has no
    // items.
    if (json.is_null()) return std::nullopt;
    Value value;
    Read(json, value);
    return value;
}

/// Writes a field as `ReadField` takes it back.
struct FieldWriter {
    Json operator()(auto* field) const { return *field; }
    Json operator()(const EnumCell& field) const {
        const auto value = static_cast<std::size_t>(field.get());
        // A value without a name is written as null, which leaves the default in place when read.
        return value < field.names.size() ? Json(field.names[value]) : Json();
    }
    Json operator()(engine::DateTime* field) const {
        const std::string iso = field->ToIso();
        // Takes the day from position 0, the time from 11 and the milliseconds from 20, which
        // gives the form that the date conversion demands.
        return fmt::format("{} {},{}", iso.substr(0, 10), iso.substr(11, 8), iso.substr(20, 3));
    }
};

}  // namespace

std::optional<CustomItemReward> ParseRewardCell(std::string_view cell) {
    return ParseCell<CustomItemReward>(cell);
}

std::optional<std::vector<CustomItemReward>> ParseRewardListCell(std::string_view cell) {
    return ParseCell<std::vector<CustomItemReward>>(cell);
}

std::optional<RewardsByWave> ParseRewardsByWaveCell(std::string_view cell) {
    return ParseCell<RewardsByWave>(cell);
}

std::optional<std::vector<ConfigWaveSpawnEnemyRecord>> ParseSpawnListCell(std::string_view cell) {
    return ParseCell<std::vector<ConfigWaveSpawnEnemyRecord>>(cell);
}

// Whole tables as JSON. The game itself reads only the tab-separated form.

void ConfigTable::LoadFromJson(std::string_view json) {
    // The count to return to on failure: the old rows until the new ones have replaced them.
    std::size_t rowsToKeep = RowCount();
    try {
        const Json rows = Parse(json);
        // Blank or null input leaves the table as it is.
        if (rows.is_null()) return;
        Require(rows.is_array(), "an array", rows);
        const auto appendRows = [&] {
            for (const Json& row : rows) {
                Resize(RowCount() + 1);
                ReadFields(row, fields, CellsOfRow(RowCount() - 1));
            }
        };
        // A trial behind the old rows, so that a bad row costs none of them.
        appendRows();
        // Reached only when every row has converted. With 10 old rows and 4 new ones, the table
        // grows to 14, is emptied and ends with 4; had the third failed, it would shrink back to
        // 10.
        Clear();
        appendRows();
        // Set before the index is rebuilt, because that step can throw as well. The new rows then
        // stay, where the old count of 10 would pad them with six blank ones.
        rowsToKeep = RowCount();
        RebuildIndex();
    } catch (const std::exception& failure) {
        Resize(rowsToKeep);
        engine::LogError("{0} Load Json Failed!. Error: {1}", recordName, failure.what());
    }
}

std::string ConfigTable::ConvertToJson() {
    Json rows = Json::array();
    for (std::size_t row = 0; row < RowCount(); ++row) {
        // The reference is good only until the next row is added, which may move the earlier ones.
        Json& object = rows.emplace_back(Json::object());
        const std::vector<Cell> cells = CellsOfRow(row);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            object[std::string(fields[i])] = std::visit(FieldWriter{}, cells[i]);
        }
    }
    try {
        // Throws when a string is not valid UTF-8, and the caller then gets empty text.
        return Json{{"data", rows}}.dump();
    } catch (const Json::exception& failure) {
        engine::LogError("{}", failure.what());
        return {};
    }
}

}  // namespace game
