/*
 * Builds, copies, moves and destroys the tree of objects, in which `_children` owns the level
 * below and `_parent` points back. New objects and clones enter through `Place`, and later moves
 * go through `MoveUnder`. Both finish the links first, then notify the components, and last call
 * `RefreshActive`, which works out what becomes active or inactive and runs the life callbacks.
 * `DestroyNow` runs those callbacks while the object is still linked, and only then takes it out.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr int kLayerCount = 32;

bool cloning = false;

// Moves the pointer out before erasing its entry, so the element outlives its place in the list.
// The element must be in the list.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& element) {
    const auto place = std::ranges::find(list, &element, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

}  // namespace

bool IsCloning() {
    return cloning;
}

Object::Object(const Object& original)
    : Entity(original),
      _name(original._name),
      _tag(original._tag),
      _layer(original._layer),
      _activeSelf(original._activeSelf),
      _localPosition(original._localPosition),
      _localRotation(original._localRotation),
      _localScale(original._localScale) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    return Build(std::move(name), parent, {});
}

Object& Object::Build(std::string name, Object* parent, const std::function<void(Object&)>& assemble) {
    std::unique_ptr<Object> object(new Object(std::move(name)));
    if (parent) object->_layer = parent->_layer;
    return Place(std::move(object), parent, assemble);
}

Object& Object::CreateTemplate(std::string name) {
    return Create(std::move(name), &PerRun<World>().Templates());
}

Object& Instantiate(const Object& original, Object* parent, const std::function<void(Object&)>& prepare) {
    return Object::Place(original.Clone(), parent, prepare);
}

// `_held` keeps the object inactive while `prepare` runs, so components added there wait, and the
// `RefreshActive` at the end creates them together. If `prepare` throws, the half-built object is
// destroyed and the exception goes on to the caller.
Object& Object::Place(std::unique_ptr<Object> object, Object* parent, const std::function<void(Object&)>& prepare) {
    Object& home = parent ? *parent : PerRun<World>().HomeOfNewObjects();
    if (home.IsDestroyed()) throw std::logic_error("The destroyed object " + home._name + " cannot take a child");
    Object& placed = *home._children.emplace_back(std::move(object));
    placed._parent = &home;
    placed._held = true;
    placed.Notify(ObjectChange::ParentKeepingLocal);
    placed.NotifyDescendants(ObjectChange::Ancestor);
    try {
        if (prepare) prepare(placed);
    } catch (...) {
        placed.DestroyNow();
        throw;
    }
    placed._held = false;
    home.Notify(ObjectChange::Children);
    placed.RefreshActive();
    return placed;
}

std::unique_ptr<Object> Object::Clone() const {
    // Every entity gets the identity of its copy first, so that references can be redirected as they are copied.
    struct Twins {
        // Runs also when copying throws, so no original keeps a twin and `cloning` does not stay
        // on. The twins are reset before `copies` lets go of them, since members die after the
        // destructor's body.
        ~Twins() {
            for (Detail::Identity* original : originals) original->twin = nullptr;
            cloning = false;
        }
        std::vector<Detail::Identity*> originals;
        std::vector<Detail::IdentityPointer> copies;
    } twins;
    const_cast<Object*>(this)->ForEachEntity([&](Entity& entity) {
        twins.originals.push_back(entity._identity.Get());
        twins.originals.back()->twin = twins.copies.emplace_back(new Detail::Identity).Get();
    });
    cloning = true;
    return CopySubtree();
}

// Links the copies by hand and notifies nobody. The topmost copy has no parent until `Place` gives
// it one.
std::unique_ptr<Object> Object::CopySubtree() const {
    std::unique_ptr<Object> copy(new Object(*this));
    for (const auto& component : _components) {
        // `Add` sets `_clone` only for types that can be copy constructed.
        if (!component->_clone) throw std::logic_error("A component of " + Path() + " cannot be copied");
        // Until `_owner` is set here, the copied component still points to the original's object.
        copy->_components.emplace_back(component->_clone(*component))->_owner = copy.get();
    }
    for (const auto& child : _children) copy->_children.emplace_back(child->CopySubtree())->_parent = copy.get();
    return copy;
}

void Object::ForEachEntity(const std::function<void(Entity&)>& visit) {
    visit(*this);
    for (const auto& component : _components) visit(*component);
    for (const auto& child : _children) child->ForEachEntity(visit);
}

void Object::Destroy(float delay) {
    PerRun<World>().Doom(*this, delay);
}

void Object::DestroyNow() {
    // `_dying` turns away a second call that a callback makes during the destruction.
    if (IsDestroyed() || std::exchange(_dying, true)) return;
    RefreshActive();
    // Each stage covers the whole subtree before the next begins. Identities end only after the
    // last `OnDestroy`, so the callbacks can still reach whatever is destroyed with them.
    for (Component* component : GetAllInChildren<Component>(Inactive::Include)) component->BeginDestruction();
    ForEachEntity([](Entity& entity) { entity.EndIdentity(); });
    // A scene's hidden root stops here, as it has no parent to leave.
    if (!_parent) return;
    Object& parent = *_parent;
    PerRun<World>().Bury(LeaveParent());
    parent.Notify(ObjectChange::Children);
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("There is no layer " + std::to_string(layer));
    if (std::exchange(_layer, layer) != layer) Notify(ObjectChange::Layer);
}

void Object::SetLayerOfSubtree(int layer) {
    SetLayer(layer);
    for (const auto& child : _children) child->SetLayerOfSubtree(layer);
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    if (_parent) _parent->Notify(ObjectChange::Children);
    RefreshActive();
}

void Object::RefreshActive() {
    // The hidden root of a scene has no parent, so its own flags alone decide.
    const bool active = _activeSelf && !_held && !_dying && (!_parent || _parent->_active);
    if (active == _active) return;
    // Callbacks may change the tree, so the flags are settled first. Each step then looks at them afresh.
    std::vector<Component*> affected;
    MarkActive(active, affected);
    // All are created before the first is enabled, so an `OnEnable` can count on its neighbours'
    // `OnCreate`. On the way down, routines stop before any `OnDisable` runs.
    for (Component* component : affected) active ? component->Create() : component->StopAllRoutines();
    for (Component* component : affected) component->RefreshRunning();
}

void Object::MarkActive(bool active, std::vector<Component*>& affected) {
    _active = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) {
        // A branch that is switched off was inactive before and stays so. With B off under A, and
        // C on under B, switching A off or on marks A alone.
        if (child->_activeSelf && !child->_held && !child->_dying) child->MarkActive(active, affected);
    }
}

void Object::SetParent(Object* parent, bool keepWorldPlace) {
    MoveUnder(parent ? *parent : SceneRoot(), keepWorldPlace);
}

void Object::MoveUnder(Object& parent, bool keepWorldPlace) {
    if (&parent == _parent || IsDestroyed()) return;
    // Moving an object under itself or its own descendant would cut the subtree off as a ring.
    if (parent.IsInside(*this) || parent.IsDestroyed()) {
        throw std::logic_error(parent.Path() + " cannot become the parent of " + Path());
    }
    // Read before the move, because the world values depend on the former ancestors.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Kept here because `LeaveParent` sets `_parent` to null.
    Object& formerParent = *_parent;
    parent._children.push_back(LeaveParent());
    _parent = &parent;
    InvalidateTransform();
    if (keepWorldPlace) {
        const Vec3 parentScale = parent.WorldScale();
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. If the parent is
        // flattened to 0 in x or y, there is nothing to divide by, and the local scale stays as it
        // was.
        if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(Vec2(scale) / Vec2(parentScale));
    }
    Notify(keepWorldPlace ? ObjectChange::ParentKeepingWorld : ObjectChange::ParentKeepingLocal);
    NotifyDescendants(ObjectChange::Ancestor);
    formerParent.Notify(ObjectChange::Children);
    parent.Notify(ObjectChange::Children);
    // Last, so that callbacks see the finished move. It matters when only one of the two parents
    // is active.
    RefreshActive();
}

std::unique_ptr<Object> Object::LeaveParent() {
    return TakeOut(std::exchange(_parent, nullptr)->_children, *this);
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::unique_ptr<Object> self = TakeOut(siblings, *this);
    // The index counts among the remaining siblings, and `ChildCount` is already one less. With A,
    // B, C, moving A to 2 gives B, C, A.
    siblings.insert(siblings.begin() + Clamp(index, 0, _parent->ChildCount()), std::move(self));
    _parent->Notify(ObjectChange::Children);
}

Object* Object::Find(std::string_view name) const {
    for (const auto& child : _children) {
        if (Object* found = child->_name == name ? child.get() : child->Find(name)) return found;
    }
    return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Object& Object::SceneRoot() const {
    return _parent ? _parent->SceneRoot() : const_cast<Object&>(*this);
}

const std::string& Object::SceneName() const {
    return SceneRoot()._name;
}

void Object::KeepAcrossScenes() {
    // Has no effect on an object that is already at the top of that scene.
    MoveUnder(PerRun<World>().Kept(), true);
}

void Object::Attach(std::unique_ptr<Component> component) {
    if (IsDestroyed()) throw std::logic_error("The destroyed object " + _name + " cannot take a component");
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    // `OnAttach` comes before `Create`, so on an active object the components it adds are created
    // before this one. On an inactive or held object the two calls below do nothing, and
    // `RefreshActive` makes up for them later.
    added.OnAttach();
    added.Create();
    added.RefreshRunning();
}

void Object::Detach(Component& component) {
    PerRun<World>().Bury(TakeOut(_components, component));
}

void Object::Notify(ObjectChange change) {
    // An index stays valid if a callback makes the list grow, and the newcomer is told too.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnObjectChanged(change);
}

void Object::NotifyDescendants(ObjectChange change) {
    // Walks the list itself, not a copy, so `OnObjectChanged` must not add, remove or reorder
    // children.
    for (const auto& child : _children) {
        child->Notify(change);
        child->NotifyDescendants(change);
    }
}

}  // namespace Engine
