#pragma once

#include <cstdint>
#include <list>

#include "engine/scene/object.h"
#include "engine/scene/time.h"

/// Hands out copies of a template, and takes them back by itself once they are no longer busy.
template <class T>
class PollingPool {
public:
    explicit PollingPool(T& prefab) : _prefab(prefab) {}
    virtual ~PollingPool() = default;

    /// An active item, beside the template in the scene.
    T& Get() {
        if (std::exchange(_lastCheckFrame, Engine::Time::FrameCount()) != Engine::Time::FrameCount()) Reclaim();
        if (_pool.empty()) _pool.emplace_back(Engine::Instantiate(*_prefab, _prefab->Owner().Parent()));
        // Splicing moves a node without allocating.
        _inuse.splice(_inuse.end(), _pool, _pool.begin());
        _inuse.back()->Owner().SetActive(true);
        return *_inuse.back();
    }

protected:
    virtual bool IsActive(const T& item) const = 0;
    const T& Prefab() const { return *_prefab; }

private:
    void Reclaim() {
        for (auto next = _inuse.begin(); next != _inuse.end();) {
            const auto item = next++;
            if (IsActive(**item)) continue;
            (*item)->Owner().SetActive(false);
            _pool.splice(_pool.end(), _inuse, item);
        }
    }

    Engine::Ref<T> _prefab;
    std::list<Engine::Ref<T>> _pool;
    std::list<Engine::Ref<T>> _inuse;
    std::int64_t _lastCheckFrame = -1;
};
