/*
 * Reads tab-separated text into rows that a derived table stores, and maps column values to row
 * numbers. A load finds its text, drops the header, appends a row for each good line and then runs
 * the derived table's `RebuildIndex`. Rows are reached only through `RowCount`, `Resize` and
 * `CellsOfRow`, so nothing here knows the record type. A bad line is logged and skipped, while an
 * exception ends the load and is logged by the public load method.
 */
#include "game_data/config/config_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/resources.h"
#include "engine/storage/storage.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// Far above any real table, and little enough to read in one frame.
constexpr std::uintmax_t MaxFileSize = 8 << 20;

/// Empty when the file cannot be read.
std::optional<std::string> ReadPlainFile(const fs::path& file) {
    // `file_size` throws on failure, which ends the load. The limit of 8 << 20 is 8,388,608 bytes
    // and is checked before the buffer is allocated.
    const std::uintmax_t size = fs::file_size(file);
    if (size > MaxFileSize) throw ConfigError(file.string() + " is too large for a table");
    std::string text(size, '\0');
    // A read that gets fewer bytes than asked for fails, so a file that shrank meanwhile is not
    // returned with zeros at its end.
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) return {};
    return text;
}

std::optional<std::string> ReadSource(std::string_view path, bool useAppDataPath) {
    // With no data folder set, joining would leave a path relative to the working directory, so
    // the plain file is skipped.
    if (!useAppDataPath || !engine::DataFolder().empty()) {
        const fs::path file = useAppDataPath ? engine::DataFolder() / path : fs::path(path);
        // Taking an error code keeps a missing file from throwing, so that the resource can be
        // tried.
        std::error_code error;
        if (fs::is_regular_file(file, error)) return ReadPlainFile(file);
    }
    return engine::RequireResourceText(path);
}

/// Cuts the first line off `text`. Lines end with LF, CR LF or CR.
std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // CR LF goes as one break, but "a\n\nb" loses only one LF and yields an empty line next.
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
    return line;
}

ConfigTable::Key KeyOf(const Cell& cell) {
    if (const auto* number = std::get_if<int*>(&cell)) return **number;
    if (const auto* text = std::get_if<std::string*>(&cell)) return **text;
    throw ConfigError("Only a column of whole numbers or texts can be indexed");
}

}  // namespace

ConfigTable::ConfigTable(std::string recordName, std::string_view columnNames)
    : recordName(std::move(recordName)) {
    if (columnNames.empty()) return;
    // `fields` holds views, so the text of the column names must outlive the table.
    for (const auto name : engine::Split(columnNames, ',')) fields.push_back(engine::Trim(name));
}

void ConfigTable::LoadFromAssetPath(std::string_view path, bool useAppDataPath) {
    if (fields.empty()) return;
    const std::string logPrefix = fmt::format("Load config {}", path);
    try {
        const auto text = ReadSource(path, useAppDataPath);
        if (!text) return engine::LogInfo("{} not found or not readable", logPrefix);
        Load(logPrefix, *text);
    } catch (const std::exception& failure) {
        engine::LogError("{}: {}", logPrefix, failure.what());
    }
}

void ConfigTable::LoadFromTextAsset(std::string_view name, std::string_view text) {
    if (fields.empty()) return;
    const std::string logPrefix = fmt::format("Load textasset {}", name);
    try {
        Load(logPrefix, text);
    } catch (const std::exception& failure) {
        engine::LogError("{}: {}", logPrefix, failure.what());
    }
}

void ConfigTable::Clear() {
    Resize(0);
    indexes.clear();
}

void ConfigTable::DropRowsFrom(std::size_t rowCount) {
    if (rowCount >= RowCount()) return;
    Resize(rowCount);
    // The indexes store row numbers, and those of removed rows would point past the end.
    RefreshIndexes();
}

void ConfigTable::Load(std::string_view logPrefix, std::string_view text) {
    // Stays false if anything below throws. A load that finds no text never gets here and leaves
    // the flag as it was.
    isLoaded = false;
    TakeLine(text);
    for (int number = 1; !text.empty(); ++number) ReadRow(logPrefix, number, TakeLine(text));
    RebuildIndex();
    isLoaded = true;
}

void ConfigTable::ReadRow(std::string_view logPrefix, int lineNumber, std::string_view line) {
    const auto texts = engine::Split(line, '\t');
    // Surplus cells are allowed and ignored; too few reject the line before a row is added.
    if (texts.size() < fields.size()) {
        return engine::LogError("{} line {} error {},{}", logPrefix, lineNumber, texts.size(),
                                fields.size());
    }
    const std::size_t row = RowCount();
    // The row must exist first, since the cells point into it. A failed conversion removes it
    // again, half-filled as it is.
    Resize(row + 1);
    const std::vector<Cell> cells = CellsOfRow(row);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (ConvertData(texts[column], cells[column])) continue;
        Resize(row);
        return engine::LogError("{} line {} error", logPrefix, lineNumber);
    }
}

void ConfigTable::RebuildIndexByField(std::string_view fieldName) {
    const auto field = std::ranges::find(fields, fieldName);
    if (field == fields.end()) throw ConfigError(fmt::format("Field [{}] not found", fieldName));
    // Built apart and moved in at the end, so a throw leaves the previous index in place.
    IndexField index;
    for (std::size_t row = 0; row < RowCount(); ++row) {
        index[KeyOf(CellsOfRow(row)[field - fields.begin()])].push_back(row);
    }
    indexes[std::string(fieldName)] = std::move(index);
}

void ConfigTable::RefreshIndexes() {
    // Each name is already a key, so the rebuild replaces a value without inserting and the
    // iteration stays valid.
    for (const auto& [fieldName, index] : indexes) RebuildIndexByField(fieldName);
}

std::span<const std::size_t> ConfigTable::IndexedRows(std::string_view fieldName,
                                                      const Key& value) const {
    const auto index = indexes.find(fieldName);
    if (index == indexes.end()) return {};
    const auto rows = index->second.find(value);
    if (rows == index->second.end()) return {};
    // The span looks into the index, so it must not be kept across a rebuild or `Clear`.
    return rows->second;
}

}  // namespace game
