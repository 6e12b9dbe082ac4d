/*
 * Finds rows by key for tables of any row type. `ReadKeys` fills `_keys`, a map from column to key
 * to row position, either from the document's own indexes or through `IndexRows`. `Has` and
 * `IndexOf` then only read it, so keys must be read before the first look-up. The positions refer
 * to the document's "Data" list, whose order the typed table's `Data` has to share.
 */
#include "data/tables/table.h"

#include "engine/base/format.h"
#include "engine/base/json_reader.h"
#include "engine/base/strings.h"

using namespace Engine;

namespace Corvane::Excel2Json::Export {

bool ITable::Has(const std::string& column, const TableKey& key) const {
    const auto index = _keys.find(column);
    return index != _keys.end() && index->second.contains(key);
}

// An unknown column and an unknown key end in the same error, for example: The table iapType has
// no row with the id "7".
std::size_t ITable::IndexOf(const std::string& column, const TableKey& key) const {
    if (const auto index = _keys.find(column); index != _keys.end()) {
        if (const auto row = index->second.find(key); row != index->second.end()) return row->second;
    }
    const auto describe = [&](const auto& value) {
        return Format("The table {0} has no row with the {1} \"{2}\"", _name, column, value);
    };
    throw std::out_of_range(std::visit(describe, key));
}

void ITable::ReadKeys(const JsonReader& table) {
    const JsonReader intKeys = table["IntKeys"];
    const JsonReader stringKeys = table["StringKeys"];
    const std::vector<JsonReader> rows = table["Data"].Items();
    // One of the two indexes is enough to skip `IndexRows`; columns that it leaves out then cannot
    // be searched.
    if (!intKeys.IsPresent() && !stringKeys.IsPresent()) return IndexRows(rows);
    // The export tool's places are trusted, but one past the rows would be found later, far from the table.
    const auto place = [&](const JsonReader& row) {
        // With 3 rows, 0 to 2 are accepted, while 3 and -1 are reported at their spot in the
        // document.
        const int at = row.Int();
        if (at < 0 || static_cast<std::size_t>(at) >= rows.size()) {
            row.Mismatch("the place of one of its " + std::to_string(rows.size()) + " rows");
        }
        return static_cast<std::size_t>(at);
    };

    for (const auto& [column, index] : intKeys.Members()) {
        for (const auto& [key, row] : index.Members()) {
            // JSON member names are text, but `ById` searches with an `int`, and the two never
            // compare equal in a `TableKey`. Hence "12" is filed as the number 12.
            const std::optional<int> number = ParseInt(key);
            if (!number) row.Fail("the key is not a whole number");
            _keys[column][*number] = place(row);
        }
    }
    for (const auto& [column, index] : stringKeys.Members()) {
        for (const auto& [key, row] : index.Members()) _keys[column][key] = place(row);
    }
}

void ITable::IndexRows(const std::vector<JsonReader>& rows) {
    for (std::size_t place = 0; place < rows.size(); ++place) {
        for (const char* column : {kIdColumn, kNameColumn, kCodeColumn}) {
            // The column constants are lower case, so a cell called "Id" matches too and is still
            // filed under "id", where `ById` looks.
            const JsonReader cell = rows[place].IgnoringCase()[column];
            if (!cell.IsPresent()) continue;
            const TableKey key = cell.IsString() ? TableKey(cell.String()) : TableKey(cell.Int());
            // `emplace` leaves the earlier row in place and returns false for a repeated key. Two
            // rows with an empty name count as repeated as well.
            if (!_keys[column].emplace(key, place).second) cell.Fail("an earlier row has the same key");
        }
    }
}

}  // namespace Corvane::Excel2Json::Export
