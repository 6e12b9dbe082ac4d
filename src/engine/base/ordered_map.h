/*
 * Keeps key and value pairs in one vector, so iteration follows insertion order and a lookup is a
 * linear scan that compares keys with `==`. The const `Find` does the search for the other
 * lookups. `operator[]` and `Add` append only after it has found nothing, which keeps the keys
 * unique. Pointers and references handed out point into the vector, so a later insertion or
 * erasure can leave them dangling.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// A map that keeps its entries in the order they were added. It searches linearly, which suits the game's small maps.
/// As with a vector, adding or erasing moves the entries.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // A repeated key keeps its first place but takes its last value: {a,1}, {b,2}, {a,3} gives
        // a=3, then b=2.
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    // The key in an entry is not const, since erasing from the vector assigns entries over one
    // another. Code that writes through an iterator must leave the keys alone, or they may no
    // longer be unique.
    auto begin() { return _entries.begin(); }
    auto begin() const { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        for (const value_type& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    // The cast is sound because the entry belongs to this map, which is not const here.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool contains(const Key& key) const { return Find(key) != nullptr; }
    // Returns a copy, so a temporary `fallback` cannot be left dangling.
    Value ValueOr(const Key& key, const Value& fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }

    /// Throws `std::out_of_range` when the key is absent.
    const Value& at(const Key& key) const {
        if (const Value* found = Find(key)) return *found;
        throw std::out_of_range("The key" + Describe(key) + " is not in the map");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    // An absent key is appended with a value-initialized value, so even reading through this can
    // grow the map.
    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : _entries.emplace_back(key, Value()).second;
    }
    /// Throws `std::invalid_argument` when the key is already there.
    Value& Add(Key key, Value value) {
        if (contains(key)) throw std::invalid_argument("The key" + Describe(key) + " is already in the map");
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }
    bool erase(const Key& key) {
        const auto found = std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
        if (found == end()) return false;
        _entries.erase(found);
        return true;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(_entries.size());
        for (const value_type& entry : _entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(_entries.size());
        for (const value_type& entry : _entries) values.push_back(entry.second);
        return values;
    }

    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap& other) const
        requires std::equality_comparable<Value>
    {
        return _entries == other._entries;
    }

private:
    // The text brings its own leading space, so the message still reads well for a key type that
    // yields none.
    static std::string Describe([[maybe_unused]] const Key& key) {
        if constexpr (std::is_same_v<Key, std::string>)
            return " \"" + key + "\"";
        else if constexpr (std::is_integral_v<Key>)
            return " " + std::to_string(key);
        else
            return "";
    }

    std::vector<value_type> _entries;
};

}  // namespace Engine
