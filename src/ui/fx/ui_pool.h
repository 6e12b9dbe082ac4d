#pragma once

#include <algorithm>
#include <concepts>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/scene/object.h"

namespace Quarn::UI::Fx {

/// Interface objects that are reused instead of destroyed, with one pool for each kind of component.
class UIPool {
public:
    class IPoolObject {
    public:
        /// Back to the neutral state: before the object is handed out, and when it has come back.
        virtual void ResetObject() = 0;

    protected:
        ~IPoolObject() = default;
    };

    /// What does not depend on the kind.
    class IPool : public std::enable_shared_from_this<IPool> {
    protected:
        IPool(Engine::Component& original, const std::type_info& type, int cache);
        Engine::Component& AddAny();
        Engine::Component& GetAny();
        void ReleaseAny(Engine::Component& object);

    private:
        void TakeBack(Engine::Component& object);

        const std::type_info& _type;
        Engine::Ref<Engine::Component> _prototype;
        std::vector<Engine::Ref<Engine::Component>> _freeObjects;
        std::vector<Engine::Ref<Engine::Component>> _inUseObjects;
    };

    template <std::derived_from<IPoolObject> T>
    class Pool final : public IPool {
    public:
        /// Switches `original` off. The objects are made beside it.
        Pool(T& original, int cache) : IPool(original, typeid(T), cache) {}

        /// Inactive: the caller switches it on.
        T& Get() { return static_cast<T&>(GetAny()); }
        /// It is reset, switched off and free again one frame later. One that is not in use is refused with an error.
        void Release(T& object) { ReleaseAny(object); }
        T& AddObject() { return static_cast<T&>(AddAny()); }
    };

    UIPool() = default;
    /// A clone does not share its original's pools.
    UIPool(const UIPool&) {}

    /// Does nothing when there is a pool of that kind already.
    template <class T>
    void AddPool(T& poolPrefab, int cache) {
        if (!GetPool<T>()) _pools[typeid(T)] = std::make_shared<Pool<T>>(poolPrefab, cache);
    }
    /// Null when there is none.
    template <class T>
    Pool<T>* GetPool() const {
        return _pools.contains(typeid(T)) ? &PoolOf<T>() : nullptr;
    }
    template <class T>
    T& GetPoolObject() {
        return PoolOf<T>().Get();
    }
    /// Also empties the reference.
    template <class T>
    void ReleasePoolObject(Engine::Ref<T>& poolObject) {
        if (poolObject) PoolOf<T>().Release(*std::exchange(poolObject, nullptr));
    }

private:
    template <class T>
    Pool<T>& PoolOf() const {
        return static_cast<Pool<T>&>(*_pools.at(typeid(T)));
    }

    std::map<std::type_index, std::shared_ptr<IPool>> _pools;
};

}  // namespace Quarn::UI::Fx
