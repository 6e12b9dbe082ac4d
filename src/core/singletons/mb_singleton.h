#pragma once

#include <mutex>
#include <typeinfo>

#include "engine/runtime.h"
#include "engine/scene/scenes.h"

namespace CoreToolkit {

/// How long a singleton lives that had to be created because no scene held one.
enum class SingletonLife { Scene, Run };

namespace Detail {

void ReportFoundSingleton(const std::type_info& type, const Engine::Component& first, std::size_t count);
void CreateSingleton(const std::type_info& type, SingletonLife life, const std::function<void(Engine::Object&)>& add);

}  // namespace Detail

/// The base of a manager that is placed in a scene, or else created on first use:
/// `class UIManager : public MBSingleton<UIManager>`.
template <class T, SingletonLife kLife = SingletonLife::Scene>
class MBSingleton : public Engine::Component {
public:
    /// Absent only when there is none and the game is quitting. It is looked for and made under a class-wide lock,
    /// which its own creation may take again.
    static Engine::Ref<T> Instance() {
        const std::scoped_lock lock(CreationLock());
        if (!Find() && !Engine::Runtime::Current().IsQuitting()) {
            Detail::CreateSingleton(typeid(T), kLife, [](Engine::Object& object) { Stored() = object.Add<T>(); });
        }
        return Stored();
    }
    /// The same, but it never creates one. For code that runs while a scene is taken down.
    static Engine::Ref<T> Find() {
        const std::scoped_lock lock(CreationLock());
        if (Stored()) return Stored();
        const std::vector<T*> found = Engine::Scenes::FindAll<T>();
        if (found.empty()) return nullptr;
        Detail::ReportFoundSingleton(typeid(T), *found.front(), found.size());
        return Stored() = found.front();
    }

private:
    struct Slot {
        Engine::Ref<T> instance;
    };

    static Engine::Ref<T>& Stored() { return Engine::PerRun<Slot>().instance; }
    static std::recursive_mutex& CreationLock() {
        static std::recursive_mutex lock;
        return lock;
    }
};

/// Like `MBSingleton`, but an instance that it creates survives scene changes.
template <class T>
using MBSingletonDD = MBSingleton<T, SingletonLife::Run>;

}  // namespace CoreToolkit
