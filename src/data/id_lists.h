#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

/// The profile keeps its sets and maps as plain lists. These treat them as what they stand for.
namespace Quarn::IdLists {

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// False when the value was there already.
template <class Value>
bool AddOnce(std::vector<Value>& list, const Value& value) {
    if (Holds(list, value)) return false;
    list.push_back(value);
    return true;
}

/// The first record with that `ID`, or null.
template <class Records>
auto* FindById(Records& records, std::string_view id) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return record.ID == id; });
    return found == records.end() ? nullptr : &*found;
}

/// Adds the record's `count` to the one with the same `ID`, or appends it.
template <class Record>
void AddCount(std::vector<Record>& records, const Record& record) {
    if (Record* same = FindById(records, record.ID)) {
        same->count += record.count;
    } else {
        records.push_back(record);
    }
}

/// Each `ID` once, where it first stood, with the sum of its counts.
template <class Record>
std::vector<Record> Merged(const std::vector<Record>& records) {
    std::vector<Record> merged;
    for (const Record& record : records) AddCount(merged, record);
    return merged;
}

}  // namespace Quarn::IdLists
