#pragma once

#include <algorithm>
#include <vector>

#include "engine/reactive/event.h"

namespace Engine {

/// A list that announces each change after making it.
template <class T>
class ObservableList {
public:
    Event<int, const T&> Added;     ///< index, item
    Event<int, const T&> Removed;   ///< former index, item
    Event<int, const T&> Replaced;  ///< index, new item
    Event<int, int> Moved;          ///< old index, new index
    Event<> Cleared;
    Event<> Changed;  ///< after any of the above

    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    int Count() const { return static_cast<int>(_items.size()); }
    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }
    const T& operator[](int index) const { return _items.at(static_cast<std::size_t>(index)); }

    void Add(T item) { Insert(Count(), std::move(item)); }
    /// An index outside the list is taken as its nearer end, and reported as such.
    void Insert(int index, T item) {
        index = std::clamp(index, 0, Count());
        _items.insert(_items.begin() + index, item);
        Added.Raise(index, item);
        Changed.Raise();
    }
    void RemoveAt(int index) {
        const T item = Take(index);
        Removed.Raise(index, item);
        Changed.Raise();
    }
    bool Remove(const T& item) {
        const auto found = std::find(begin(), end(), item);
        if (found == end()) return false;
        RemoveAt(static_cast<int>(found - begin()));
        return true;
    }
    void Replace(int index, T item) {
        _items.at(static_cast<std::size_t>(index)) = item;
        Replaced.Raise(index, item);
        Changed.Raise();
    }
    /// The same holds for `to`.
    void Move(int from, int to) {
        T item = Take(from);
        to = std::clamp(to, 0, Count());
        _items.insert(_items.begin() + to, std::move(item));
        Moved.Raise(from, to);
        Changed.Raise();
    }
    void Clear() {
        _items.clear();
        Cleared.Raise();
        Changed.Raise();
    }

private:
    T Take(int index) {
        T item = (*this)[index];
        _items.erase(_items.begin() + index);
        return item;
    }

    std::vector<T> _items;
};

}  // namespace Engine
