#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/entity.h"
#include "game_data/config/config_table.h"

namespace game {

/// A table of game numbers, whose `Record` lists its columns with `CONFIG_COLUMNS`. Queries hand
/// out the table's own rows, or null. A row stays where it is until the table is cleared, its
/// rows are replaced or it is dropped, which the game never does to its own rows.
template <class Record>
class ZQConfigDataTable : public ConfigTable {
public:
    /// The shape of `ConvertToJson`'s text: `{"data": [rows]}`.
    struct RecordJsonData {
        std::vector<Record> data;
    };

    ZQConfigDataTable() : ConfigTable(engine::TypeName(typeid(Record)), Record::ColumnNames) {}

    /// In file order, as is every list of rows.
    const std::deque<Record>& Records() const { return records; }

    /// The first row that holds `value`. Null also when the column has no index.
    const Record* GetRecordByIndex(std::string_view fieldName, const Key& value) const {
        const auto rows = IndexedRows(fieldName, value);
        return rows.empty() ? nullptr : &records[rows.front()];
    }

    std::vector<const Record*> GetRecordsByIndex(std::string_view fieldName,
                                                 const Key& value) const {
        std::vector<const Record*> found;
        for (const std::size_t row : IndexedRows(fieldName, value)) found.push_back(&records[row]);
        return found;
    }

    template <class Predicate>
    const Record* FindFirst(Predicate matches) const {
        const auto found = std::ranges::find_if(records, matches);
        return found == records.end() ? nullptr : &*found;
    }

    template <class Predicate>
    std::vector<const Record*> FindAll(Predicate matches) const {
        std::vector<const Record*> found;
        for (const Record& record : records) {
            if (matches(record)) found.push_back(&record);
        }
        return found;
    }

    /// Replaces the rows, without the post-load step.
    void CopyFrom(const std::vector<Record>& rows) {
        records.assign(rows.begin(), rows.end());
        RefreshIndexes();
    }

    void CopyTo(std::vector<Record>& rows) const { rows.assign(records.begin(), records.end()); }

protected:
    /// For the post-load step, which derives fields.
    std::deque<Record>& MutableRecords() { return records; }

private:
    std::size_t RowCount() const final { return records.size(); }
    void Resize(std::size_t rowCount) final { records.resize(rowCount); }
    std::vector<Cell> CellsOfRow(std::size_t row) final { return records[row].Cells(); }

    std::deque<Record> records;
};

}  // namespace game
