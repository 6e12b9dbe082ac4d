#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace Engine {

class Entity;

namespace Detail {

/// What weak references share with their entity. It lives until the last of them lets go.
struct Identity {
    Entity* entity = nullptr;
    /// Set only while the entity is being cloned: the identity of its copy.
    Identity* twin = nullptr;
    int holders = 0;
};

/// A counted pointer to an identity. A copy made during cloning follows the twin, which is all it takes to point a
/// clone's inner references at the clone.
class IdentityPointer {
public:
    IdentityPointer() = default;
    explicit IdentityPointer(Identity* identity);
    IdentityPointer(const IdentityPointer& other);
    IdentityPointer(IdentityPointer&& other) noexcept : _identity(std::exchange(other._identity, nullptr)) {}
    IdentityPointer& operator=(IdentityPointer other) noexcept {
        std::swap(_identity, other._identity);
        return *this;
    }
    ~IdentityPointer();

    Identity* Get() const { return _identity; }
    Entity* Target() const { return _identity ? _identity->entity : nullptr; }

private:
    Identity* _identity = nullptr;
};

[[noreturn]] void ThrowAbsent(const char* signature);

}  // namespace Detail

/// What objects and components have in common: a `Ref` can point at them.
class Entity {
public:
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { EndIdentity(); }

    /// Unique in the process.
    int InstanceId() const { return _instanceId; }
    /// True once destruction has happened, not already when it is asked for. The memory lasts until the frame ends.
    bool IsDestroyed() const { return _identity.Target() == nullptr; }

protected:
    Entity();
    Entity(const Entity& original);
    /// From now on references to this entity read as absent.
    void EndIdentity() { _identity.Get()->entity = nullptr; }

private:
    template <class T>
    friend class Ref;
    friend class Object;

    Detail::IdentityPointer _identity;
    int _instanceId;
};

/// A weak reference to an object or a component, which reads as null once that is destroyed. Keep these in fields and
/// in callbacks; plain references and pointers are for the length of a call.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _identity(target ? static_cast<const Entity*>(target)->_identity.Get() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(_identity.Target()); }
    operator T*() const { return Get(); }
    /// These two throw when the target is absent, which costs one callback and not the game.
    T& operator*() const {
        if (!_identity.Target()) Detail::ThrowAbsent(__PRETTY_FUNCTION__);
        return *Get();
    }
    T* operator->() const { return &**this; }

private:
    Detail::IdentityPointer _identity;
};

/// A component's field that a clone does not inherit: a copy starts from the default value.
template <class T>
struct Transient : T {
    Transient() = default;
    Transient(const Transient&) : T() {}
    Transient& operator=(const Transient&) = delete;
    using T::operator=;
};

/// True while `Instantiate` copies components, for handles that must not be shared with a clone.
bool IsCloning();

}  // namespace Engine
