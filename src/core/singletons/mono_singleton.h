#pragma once

#include <mutex>

#include "core/tools/type_name.h"
#include "engine/runtime.h"
#include "engine/scene/object.h"

namespace Corvane {

/// The base of a manager that makes its own object on first use: `class NTP : public MonoSingleton<NTP>`. It never
/// looks for one in the scenes, and ends with its scene unless `Init` calls `Owner().KeepAcrossScenes()`.
template <class T>
class MonoSingleton : public Engine::Component {
public:
    /// Made under a class-wide lock, which its own creation may take again.
    static T& Instance() {
        const std::scoped_lock lock(CreationLock());
        if (!HasInstance()) CreateInstance(Engine::Object::Create(CoreToolkit::ShortTypeName(typeid(T))));
        return static_cast<T&>(*Engine::PerRun<Slot>().instance);
    }
    /// Creates nothing.
    static bool HasInstance() { return Engine::PerRun<Slot>().instance != nullptr; }
    /// Puts the instance on `target`, unless there is one.
    static void CreateInstance(Engine::Object& target) {
        const std::scoped_lock lock(CreationLock());
        if (HasInstance()) return;
        Engine::PerRun<Slot>().expectsInstance = true;
        static_cast<MonoSingleton&>(target.Add<T>()).Init();
    }
    /// Forgets the instance without destroying it.
    static void SetInstanceNull() { Engine::PerRun<Slot>().instance = nullptr; }

    void Build() {}

protected:
    MonoSingleton() {
        // Stored this early because `OnCreate` may already ask for the instance.
        Slot& slot = Engine::PerRun<Slot>();
        if (std::exchange(slot.expectsInstance, false)) slot.instance = this;
    }

    /// Once on each new instance, after `OnCreate`.
    virtual void Init() {}

private:
    struct Slot {
        Engine::Ref<Engine::Component> instance;
        bool expectsInstance = false;
    };

    static std::recursive_mutex& CreationLock() {
        static std::recursive_mutex lock;
        return lock;
    }
};

}  // namespace Corvane
