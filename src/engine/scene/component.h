#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/subscription.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace Engine {

class Object;

/// What `Component::OnObjectChanged` reports.
enum class ObjectChange {
    /// The world transform is out of date. Reported once, and again only after somebody has read it.
    Transform,
    /// The object has a new parent, and kept its place in the world.
    ParentKeepingWorld,
    /// The object has a new parent, and kept its local values.
    ParentKeepingLocal,
    /// An object further up has a new parent.
    Ancestor,
    /// A child came, went, changed its place in the order, or was switched on or off.
    Children,
    Layer,
};

/// One behaviour or piece of data on an `Object`. Make it with `Object::Add`.
///
/// When a subtree becomes active, `OnCreate` runs on all its new components, in tree order, and then `OnEnable` on all
/// that are enabled. `OnStart` comes before the first update of any kind. An exception that leaves a callback is
/// logged.
///
/// `Instantiate` clones a component with its copy constructor: `Ref`s into the cloned subtree then point into the
/// clone, while events, `Subscriptions`, `Transient` fields and handles of routines and tweens start empty. So wire
/// callbacks in `OnCreate`, not in a constructor or a template's builder.
class Component : public Entity {
public:
    Object& Owner() const { return *_owner; }
    const std::string& Name() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return _life.running; }

    /// Runs at once up to its first wait. It ends when the object is deactivated or this component destroyed, but goes
    /// on while the component is only disabled. Starting one on an inactive object is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Holds the subscription until this component is destroyed.
    void Keep(Subscription subscription) { _kept += std::move(subscription); }

    /// Removes this component, and not its object, at the end of the frame.
    void DestroyComponent();
    void DestroyComponentNow();

protected:
    Component() = default;
    Component(const Component&) = default;

    /// Right after it was put on its object, active or not, except by cloning. For adding what it cannot do without.
    virtual void OnAttach() {}
    /// Once, when the object is first active, enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. References to what is destroyed with it still hold here.
    virtual void OnDestroy() {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// Also while inactive. For the engine's own components: take note, and leave the tree alone.
    virtual void OnObjectChanged(ObjectChange /*change*/) {}

private:
    friend class Object;
    friend class World;

    // These defaults take the component off the list that called them, so an unused callback costs nothing. They are
    // private so that no override calls them.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    void Create();
    void RefreshRunning();
    void BeginDestruction();

    struct Life {
        bool creating = false;
        bool created = false;
        bool running = false;
        bool started = false;
        bool dying = false;
        std::array<bool, 3> listed{};
        std::array<bool, 3> unused{};
        std::vector<RoutineHandle> routines;
    };

    Object* _owner = nullptr;
    std::unique_ptr<Component> (*_clone)(const Component&) = nullptr;
    bool _enabled = true;
    Transient<Life> _life;
    Subscriptions _kept;
};

}  // namespace Engine
