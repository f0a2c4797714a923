#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game_data/config/config_cell.h"

namespace game {

/// What any table can do, whatever its rows. Nothing here throws: faults go to the log.
class IZQConfigDataTable {
public:
    virtual ~IZQConfigDataTable() = default;

    /// Appends the rows of the plain file `path`, which with `useAppDataPath` lies in the data
    /// folder, or else those of the resource of that name.
    virtual void LoadFromAssetPath(std::string_view path, bool useAppDataPath) = 0;
    /// Appends the rows of `text`. `name` is for the log.
    virtual void LoadFromTextAsset(std::string_view name, std::string_view text) = 0;
    /// Replaces the rows by those of a JSON array.
    virtual void LoadFromJson(std::string_view json) = 0;
    virtual void Clear() = 0;
    /// `{"data": [rows]}`, or the empty text on a failure.
    virtual std::string ConvertToJson() = 0;
};

/// The part of `ZQConfigDataTable` that does not depend on the record type: it reads tab-separated
/// text, a header line and then a row to a line, and keeps the indexes.
class ConfigTable : public IZQConfigDataTable {
public:
    /// An indexed column holds whole numbers or texts.
    using Key = std::variant<int, std::string>;

    /// The last load got through its post-load step.
    bool isLoaded = false;

    void LoadFromAssetPath(std::string_view path, bool useAppDataPath) final;
    void LoadFromTextAsset(std::string_view name, std::string_view text) final;
    void LoadFromJson(std::string_view json) final;
    void Clear() final;
    std::string ConvertToJson() final;
    /// Takes away the rows from number `rowCount` on, such as those that a later load appended,
    /// and brings the indexes up to date. The rows before it stay where they are.
    void DropRowsFrom(std::size_t rowCount);

protected:
    ConfigTable(std::string recordName, std::string_view columnNames);

    /// The post-load step: builds the indexes, then derives fields. What it throws is logged; the
    /// table keeps its rows and whatever was built until then.
    virtual void RebuildIndex() {}
    /// Throws `ConfigError` when there is no such column.
    void RebuildIndexByField(std::string_view fieldName);
    /// Brings the indexes that exist up to date with the rows.
    void RefreshIndexes();
    /// The numbers of the rows that hold `value`, ascending. None for a column without an index.
    std::span<const std::size_t> IndexedRows(std::string_view fieldName, const Key& value) const;

private:
    using IndexField = std::map<Key, std::vector<std::size_t>>;

    virtual std::size_t RowCount() const = 0;
    /// New rows have their default values.
    virtual void Resize(std::size_t rowCount) = 0;
    virtual std::vector<Cell> CellsOfRow(std::size_t row) = 0;

    void Load(std::string_view logPrefix, std::string_view text);
    void ReadRow(std::string_view logPrefix, int lineNumber, std::string_view line);

    std::string recordName;
    std::vector<std::string_view> fields;
    std::map<std::string, IndexField, std::less<>> indexes;
};

}  // namespace game
