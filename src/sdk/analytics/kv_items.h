#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/base/ordered_map.h"

namespace Lumo {

/// A key or value of a report: a number, a truth value, a text, or nothing. An enumeration stands for its name.
struct KVValue {
    KVValue() = default;
    KVValue(std::nullptr_t) {}
    KVValue(bool truth) : value(truth) {}
    KVValue(int number) : value(std::int64_t{number}) {}
    KVValue(std::int64_t number) : value(number) {}
    KVValue(float number) : value(number) {}
    KVValue(double number) : value(number) {}
    KVValue(const char* text) : value(std::string(text)) {}
    KVValue(std::string text) : value(std::move(text)) {}
    KVValue(Engine::NamedEnum auto named) : value(Engine::EnumName(named)) {}

    bool IsMissing() const { return std::holds_alternative<std::monostate>(value); }
    std::string ToString() const;
    Engine::Json ToJson() const;
    bool operator==(const KVValue&) const = default;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string> value;
};

/// Keys and values by turns.
using KeyValues = std::vector<KVValue>;

/// The fields of one event, or the properties of one report, in the order they were added:
/// `KVItems{{ShushuFieldName::scene, "main"}, {ShushuFieldName::iswin, 1}}`.
class KVItems : public Engine::OrderedMap<std::string, KVValue> {
public:
    KVItems() = default;
    /// A key that comes twice throws `std::invalid_argument`, here and in `Add`.
    KVItems(std::initializer_list<std::pair<KVValue, KVValue>> items);
    /// An odd last element is dropped.
    static KVItems Pair(const KeyValues& keyValues);

    void Add(const KVValue& key, KVValue value) { OrderedMap::Add(key.ToString(), std::move(value)); }
    /// Compact.
    std::string ToJson() const;
};

}  // namespace Lumo
