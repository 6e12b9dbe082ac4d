#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "data/tables/table_rows.h"

namespace Engine {
class JsonReader;
}

namespace Corvane::Excel2Json::Export {

using TableKey = std::variant<int, std::string>;

inline constexpr char kIdColumn[] = "id";
inline constexpr char kNameColumn[] = "name";
inline constexpr char kCodeColumn[] = "code";

/// A design table of any row type: the keys by which its rows are found.
class ITable {
public:
    explicit ITable(std::string name) : _name(std::move(name)) {}
    virtual ~ITable() = default;

    const std::string& Name() const { return _name; }
    bool Has(const std::string& column, const TableKey& key) const;
    /// Throws `std::out_of_range` for an unknown column or key.
    virtual const ITableValue& Get(const std::string& column, const TableKey& key) const = 0;

    /// Takes the table's "IntKeys" and "StringKeys" as they are, or indexes its rows when it has neither.
    void ReadKeys(const Engine::JsonReader& table);

protected:
    std::size_t IndexOf(const std::string& column, const TableKey& key) const;

private:
    void IndexRows(const std::vector<Engine::JsonReader>& rows);

    std::string _name;
    std::map<std::string, std::unordered_map<TableKey, std::size_t>> _keys;
};

template <class Row>
class Table : public ITable {
public:
    using ITable::ITable;

    /// The rows in document order.
    std::vector<Row> Data;

    const Row& GetValue(const std::string& column, const TableKey& key) const { return Data.at(IndexOf(column, key)); }
    const ITableValue& Get(const std::string& column, const TableKey& key) const override {
        return GetValue(column, key);
    }
    const Row& ById(int id) const { return GetValue(kIdColumn, id); }
    const Row& ByName(const std::string& name) const { return GetValue(kNameColumn, name); }
};

}  // namespace Corvane::Excel2Json::Export
