/*
 * Turns loosely typed report values into text or JSON, and builds the ordered field list of a
 * report from them. Both conversions of a KVValue go through one visitor, which handles the
 * missing value in a single place. Both ways of building a KVItems end in Add, so keys follow the
 * same rules in each.
 */
#include "sdk/analytics/kv_items.h"

#include "engine/base/format.h"
#include "sdk/records/orvik_json.h"

namespace Lumo {

namespace {

// A missing value becomes a default Result, so ToString gives an empty text for it.
template <class Result>
Result Convert(const KVValue& boxed, auto convert) {
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>)
                return Result();
            else
                return convert(value);
        },
        boxed.value);
}

}  // namespace

std::string KVValue::ToString() const {
    return Convert<std::string>(*this, [](const auto& plain) { return Engine::Format("{0}", plain); });
}

Engine::Json KVValue::ToJson() const {
    return Convert<Engine::Json>(*this, [](const auto& plain) { return OrvikJson::Write(plain); });
}

KVItems::KVItems(std::initializer_list<std::pair<KVValue, KVValue>> items) {
    // Keys are compared as text: ShushuFieldName::scene and "scene" are the same key, as are 1 and
    // "1".
    for (const auto& [key, value] : items) Add(key, value);
}

KVItems KVItems::Pair(const KeyValues& keyValues) {
    KVItems items;
    // Adding to i, not subtracting from size(), keeps an empty list from wrapping round. Five
    // elements give the pairs 0-1 and 2-3, and element 4 is left.
    for (std::size_t i = 0; i + 1 < keyValues.size(); i += 2) items.Add(keyValues[i], keyValues[i + 1]);
    return items;
}

std::string KVItems::ToJson() const {
    return OrvikJson::ToJson(*this);
}

}  // namespace Lumo
