/*
 * Places rectangles inside their parents and keeps position, size and children in step. The
 * setters end in `Apply`, which turns an anchored position into the object's local position and
 * works out the size again. When the size differs, `Apply` has the children `Follow`, and each of
 * them runs its own `Apply`, so a change travels down the tree before `SizeChanged` is raised.
 * `_parentRect` is a cached copy that attaching, following and a change of parent refresh.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/layout.h"

namespace Engine {

UiRect& UiRect::Create(std::string name, Object* parent) {
    return Object::Create(std::move(name), parent).Add<UiRect>();
}

UiRect& UiRect::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    _anchorMin = _anchorMax = anchor;
    _sizeDelta = size;
    // `SetPivot` applies the old anchored position for a moment; the `Apply` below then sets the
    // wanted one. As both anchors are equal, the anchor box is empty and the size delta is the
    // size itself.
    SetPivot(anchor);
    Apply(position);
    return *this;
}

UiRect& UiRect::Stretch(Insets insets) {
    _anchorMin = Anchor::kBottomLeft;
    _anchorMax = Anchor::kTopRight;
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    return *this;
}

UiRect& UiRect::Dock(Edge edge, float inset, float size) {
    const Axis axis = edge == Edge::Left || edge == Edge::Right ? kHorizontal : kVertical;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    Vec2 position = AnchoredPosition();
    _anchorMin[axis] = _anchorMax[axis] = far ? 1 : 0;
    _sizeDelta[axis] = size;
    // From the edge to the pivot. Docked right with inset 10, size 200 and pivot 0.5, this is -10
    // - 200 + 100 = -110, so the rectangle spans -210 to -10 from the parent's right edge.
    position[axis] = (far ? -inset - size : inset) + size * _pivot[axis];
    Apply(position);
    return *this;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 position = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    Apply(position);
}

void UiRect::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    _pivot = pivot;
    Apply(position);
    // A new pivot shifts `LocalRect` even when the size stays the same, and `Apply` passes on only
    // changes of size.
    UpdateChildren();
}

Vec2 UiRect::AnchoredPosition() const {
    const Vec2 local(Owner().LocalPosition());
    // If the object was moved directly, the two positions differ and the anchored position is
    // worked out from where it is now.
    return local == _placedAt ? _anchored : local - AnchorPoint();
}

void UiRect::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    Apply(AnchoredPosition());
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // With insets of 10 all round, `min` is 10 and `max` is -10, so the delta is -20 and, at pivot
    // 0.5, the position is 10 - 10 = 0.
    Apply(min + _sizeDelta * _pivot);
}

void UiRect::SetSize(Axis axis, float size) {
    Vec2 delta = _sizeDelta;
    delta[axis] = size - AnchorBoxSize()[axis];
    SetSizeDelta(delta);
}

std::array<Vec2, 4> UiRect::WorldCorners() const {
    const Rect rect = LocalRect();
    std::array corners{rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
    for (Vec2& corner : corners) corner = Owner().TransformPoint(corner);
    return corners;
}

Rect UiRect::WorldBounds() const {
    const auto corners = WorldCorners();
    Rect bounds{corners[0], corners[0]};
    for (const Vec2& corner : corners) bounds = bounds.Union({corner, corner});
    return bounds;
}

bool UiRect::ContainsScreenPoint(Vec2 point) const {
    // Solved in the screen's plane, so that it also holds for a card that is being flipped.
    const glm::mat4& world = Owner().WorldMatrix();
    const Vec2 right(world[0]);
    const Vec2 up(world[1]);
    const Vec2 offset = point - Vec2(world[3]);
    const float area = Cross(right, up);
    // Cramer's rule for `offset = x * right + y * up`. The area is zero when the rectangle is
    // scaled flat or seen edge-on, and the test comes first so that nothing is divided by it.
    return area != 0 && LocalRect().Contains(Vec2(Cross(offset, up), Cross(right, offset)) / area);
}

void UiRect::OnAttach() {
    _parentRect = ParentRect();
    Apply(Vec2(Owner().LocalPosition()));
    UpdateChildren();
    Layout::MarkDirty(Owner());
}

void UiRect::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::ParentKeepingLocal) Follow(ParentRect());
    if (change == ObjectChange::ParentKeepingWorld) {
        _parentRect = ParentRect();
        // The new parent's rectangle must be stored first, because `AnchorBoxSize` and
        // `AnchorPoint` read it. The size itself stays, so neither the children nor `SizeChanged`
        // are involved.
        _sizeDelta = _size - AnchorBoxSize();
        _placedAt = Vec2(Owner().LocalPosition());
        _anchored = _placedAt - AnchorPoint();
    }
}

Rect UiRect::ParentRect() const {
    const UiRect* parent = Owner().Parent() ? Owner().Parent()->Get<UiRect>() : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 UiRect::AnchorPoint() const {
    return _parentRect.min + _parentRect.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void UiRect::Follow(const Rect& parentRect) {
    if (parentRect == _parentRect) return;
    // Read before `_parentRect` changes: for an object that was moved directly, the result depends
    // on the old anchor point.
    const Vec2 position = AnchoredPosition();
    _parentRect = parentRect;
    Apply(position);
}

void UiRect::Apply(Vec2 anchoredPosition) {
    _anchored = anchoredPosition;
    _placedAt = AnchorPoint() + anchoredPosition;
    Owner().SetLocalPosition(_placedAt);
    const Vec2 size = AnchorBoxSize() + _sizeDelta;
    // Stores the new size and compares the old one. A mere move stops here, since the children's
    // rectangles depend on this one's size and pivot, not on its place.
    if (std::exchange(_size, size) == size) return;
    UpdateChildren();
    Layout::MarkDirty(Owner());
    SizeChanged.Raise();
}

void UiRect::UpdateChildren() const {
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        if (UiRect* child = Owner().Child(i).Get<UiRect>()) child->Follow(LocalRect());
    }
}

UiRect& UiComponent::Box() const {
    // Looked up on first use, so that `Box` also works before `OnAttach` has run.
    if (!_box) _box = RectOf(Owner());
    return *_box;
}

}  // namespace Engine
