#pragma once

#include "engine/base/ordered_map.h"
#include "engine/reactive/event.h"

namespace Engine {

/// An ordered map that announces each change after making it.
template <class Key, class Value>
class ObservableMap {
public:
    Event<const Key&, const Value&> Added;
    Event<const Key&, const Value&> Removed;
    Event<const Key&, const Value&> Replaced;  ///< key, new value; also when it equals the old one
    Event<> Cleared;
    Event<> Changed;  ///< after any of the above

    const OrderedMap<Key, Value>& Entries() const { return _entries; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    int Count() const { return static_cast<int>(_entries.size()); }
    bool Contains(const Key& key) const { return _entries.contains(key); }
    const Value* Find(const Key& key) const { return _entries.Find(key); }
    const Value& At(const Key& key) const { return _entries.at(key); }

    /// Adds the entry, or replaces its value.
    void Set(const Key& key, const Value& value) {
        Value* known = _entries.Find(key);
        if (known) {
            *known = value;
        } else {
            _entries.Add(key, value);
        }
        (known ? Replaced : Added).Raise(key, value);
        Changed.Raise();
    }
    bool Remove(const Key& key) {
        if (!Contains(key)) return false;
        const Value value = At(key);
        _entries.erase(key);
        Removed.Raise(key, value);
        Changed.Raise();
        return true;
    }
    void Clear() {
        _entries.clear();
        Cleared.Raise();
        Changed.Raise();
    }

private:
    OrderedMap<Key, Value> _entries;
};

}  // namespace Engine
