#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

using Quat = glm::quat;

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// A node of a scene: a name, a transform, components and children. Its parent, or else its scene, owns it.
class Object final : public Entity {
public:
    /// A new, active object under `parent`, or at the top of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// The same, but it is activated only after `assemble` has run, so its components meet each other fully set up.
    static Object& Build(std::string name, Object* parent, const std::function<void(Object&)>& assemble);
    /// An object outside the scenes that never becomes active, there to be copied by `Instantiate`.
    static Object& CreateTemplate(std::string name);
    Object& AddChild(std::string name) { return Create(std::move(name), this); }
    ~Object() override;

    /// At the end of the frame, or of the frame in which `delay` scaled seconds have passed.
    void Destroy(float delay = 0);
    void DestroyNow();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// 0..31. A new object takes its parent's.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerOfSubtree(int layer);

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return _active; }

    // The tree

    /// Null at the top of a scene.
    Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// It becomes the last child; null puts it at the top of its scene.
    void SetParent(Object* parent, bool keepWorldPlace = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, so the loop over it may change the tree.
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    /// Clamped to the ends.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }
    /// The first descendant of that name, active or not, depth first.
    Object* Find(std::string_view name) const;
    /// True for `ancestor` itself too.
    bool IsInside(const Object& ancestor) const;

    const std::string& SceneName() const;
    /// Moves it to the top of a scene that no load or unload ends.
    void KeepAcrossScenes();

    // Components. `T` may also be an interface that components implement.

    /// On an active object the component is created and enabled before this returns.
    template <std::derived_from<Component> T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        if constexpr (std::is_copy_constructible_v<T>) {
            static_cast<Component&>(added)._clone = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        Attach(std::move(component));
        return added;
    }
    /// The first `T` on this object, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        CollectOwn(all);
        return all;
    }
    /// This object first, whatever its state, then its descendants depth first. `Inactive::Skip` passes over the
    /// branches that are switched off.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if ((*child)->IsSearched(inactive)) found = (*child)->GetInChildren<T>(inactive);
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        CollectSubtree(all, inactive);
        return all;
    }
    /// This object first, then its ancestors, active or not.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // The transform. Setters that take a `Vec2` keep z. The z of a scale is stored, and otherwise ignored.

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _localPosition.z)); }
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }

    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// The turn in the screen's plane, in -180..180. Setting it drops any tilt.
    float LocalAngle() const;
    void SetLocalAngle(float degrees) { SetLocalEulerAngles({0, 0, degrees}); }
    float Angle() const;
    void SetAngle(float degrees) { SetEulerAngles({0, 0, degrees}); }
    /// Turns about z, then x, then y, each read in 0..360.
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    /// The object's own x and y directions in the world.
    Vec2 Right() const { return Vec2(TransformDirection({1, 0, 0})); }
    Vec2 Up() const { return Vec2(TransformDirection({0, 1, 0})); }

    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, _localScale.z)); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// The product of the scales up the tree.
    Vec3 WorldScale() const;

    const glm::mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec2 TransformPoint(Vec2 local) const { return Vec2(TransformPoint(Vec3(local, 0))); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 InverseTransformPoint(Vec2 world) const { return Vec2(InverseTransformPoint(Vec3(world, Position().z))); }
    /// By the rotation alone.
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 InverseTransformDirection(Vec3 world) const;

private:
    friend class Component;
    friend class World;
    friend Object& Instantiate(const Object&, Object*, const std::function<void(Object&)>&);

    explicit Object(std::string name) : _name(std::move(name)) {}
    /// Copies the object's own values, without components or children.
    Object(const Object& original);

    bool IsSearched(Inactive inactive) const { return _activeSelf || inactive == Inactive::Include; }
    template <class T>
    void CollectOwn(std::vector<T*>& all) const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    }
    template <class T>
    void CollectSubtree(std::vector<T*>& all, Inactive inactive) const {
        CollectOwn(all);
        for (const auto& child : _children) {
            if (child->IsSearched(inactive)) child->CollectSubtree(all, inactive);
        }
    }

    static Object& Place(std::unique_ptr<Object> object, Object* parent, const std::function<void(Object&)>& prepare);
    std::unique_ptr<Object> Clone() const;
    std::unique_ptr<Object> CopySubtree() const;
    void ForEachEntity(const std::function<void(Entity&)>& visit);
    void Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);
    std::unique_ptr<Object> LeaveParent();
    void MoveUnder(Object& parent, bool keepWorldPlace);
    Object& SceneRoot() const;
    void RefreshActive();
    void MarkActive(bool active, std::vector<Component*>& affected);
    void Notify(ObjectChange change);
    void NotifyDescendants(ObjectChange change);
    void InvalidateTransform();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _active = false;
    /// Inactive for now, because it is still being put together.
    bool _held = false;
    bool _dying = false;
    /// At the top of a scene this is the scene's hidden root, which itself has none.
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition;
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable glm::mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable bool _worldIsStale = true;
};

/// Copies `original` with its subtree and local transform under `parent`, or to the top of the active scene. `prepare`
/// runs on the copy before it is activated. Throws when a component cannot be copied.
Object& Instantiate(const Object& original, Object* parent = nullptr, const std::function<void(Object&)>& prepare = {});

/// Copies the component's object, and returns the component's own copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Object* parent = nullptr, const std::function<void(Object&)>& prepare = {}) {
    std::size_t index = 0;
    while (original.Owner().Components().at(index).get() != &original) ++index;
    Component* copy = nullptr;
    Instantiate(original.Owner(), parent, [&](Object& object) {
        copy = object.Components()[index].get();
        if (prepare) prepare(object);
    });
    return static_cast<T&>(*copy);
}

}  // namespace Engine
