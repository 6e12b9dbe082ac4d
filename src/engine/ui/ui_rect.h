#pragma once

#include <array>
#include <string>

#include "engine/reactive/event.h"
#include "engine/scene/object.h"

namespace Engine {

/// Indexes a `Vec2`.
enum Axis { kHorizontal, kVertical };

enum class Edge { Left, Right, Bottom, Top };

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    Vec2 Total() const { return {left + right, bottom + top}; }
};

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// The rectangle of an interface object, in canvas units with y up. It starts 100 by 100 in the middle of its parent.
///
/// The two anchors mark a box in the parent's rectangle, as fractions of it. The size is that box's size plus the size
/// delta. The pivot is the point of this rectangle at the object's position, and the anchored position is its distance
/// from the same point of the anchor box. Moving the object changes the anchored position and the other way round, and
/// a change of the parent's size reaches all descendants at once.
///
/// `SetParent(parent, false)` and `Instantiate` keep the anchored position and the size delta; `SetParent(parent)`
/// keeps the place and the size on the screen. Under a `Canvas`, world positions are screen pixels.
class UiRect final : public Component {
public:
    /// A new object with a rectangle.
    static UiRect& Create(std::string name, Object* parent);

    /// Pins the point `anchor` of this rectangle to the same point of the parent, moved by `position`.
    UiRect& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent but for `insets`.
    UiRect& Stretch(Insets insets = {});
    /// Puts it `inset` inside one edge of the parent and makes it `size` thick. The other axis stays as it is.
    UiRect& Dock(Edge edge, float inset, float size);

    /// The setters of anchors and pivot keep the anchored position and the size delta.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, _anchorMax); }
    void SetAnchorMax(Vec2 max) { SetAnchors(_anchorMin, max); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) { Apply(position); }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    /// From the corners of the anchor box to the lower left and the upper right corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    /// These keep the anchors, and change the size delta.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorBoxSize()); }
    void SetSize(Axis axis, float size);
    void SetWidth(float width) { SetSize(kHorizontal, width); }
    void SetHeight(float height) { SetSize(kVertical, height); }

    /// Around the pivot, before the object's scale and turn.
    Rect LocalRect() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> WorldCorners() const;
    /// The upright box around the corners.
    Rect WorldBounds() const;
    Vec2 WorldCentre() const { return Owner().TransformPoint(LocalRect().Centre()); }
    Vec2 ScreenToLocal(Vec2 point) const { return Owner().InverseTransformPoint(point); }
    /// Never while it is scaled to nothing.
    bool ContainsScreenPoint(Vec2 point) const;

    /// After the descendants have followed.
    Event<> SizeChanged;

private:
    void OnAttach() override;
    void OnObjectChanged(ObjectChange change) override;

    Rect ParentRect() const;
    Vec2 AnchorBoxSize() const { return (_anchorMax - _anchorMin) * _parentRect.Size(); }
    Vec2 AnchorPoint() const;
    void Follow(const Rect& parentRect);
    void Apply(Vec2 anchoredPosition);
    void UpdateChildren() const;

    Vec2 _anchorMin = Anchor::kCentre;
    Vec2 _anchorMax = Anchor::kCentre;
    Vec2 _pivot = Anchor::kCentre;
    Vec2 _sizeDelta{100, 100};
    Vec2 _size{100, 100};
    Rect _parentRect;
    /// The last anchored position that was set, and the local position it gave. While the object is still there, the
    /// former is read back free of rounding.
    Vec2 _anchored;
    Vec2 _placedAt;
};

/// The object's rectangle, which is added when it has none.
inline UiRect& RectOf(Object& object) {
    return object.GetOrAdd<UiRect>();
}
inline UiRect& RectOf(const Component& component) {
    return RectOf(component.Owner());
}

/// A component that needs a `UiRect` on its object, and brings one along.
class UiComponent : public Component {
public:
    UiRect& Box() const;

protected:
    void OnAttach() override { Box(); }

private:
    mutable Ref<UiRect> _box;
};

}  // namespace Engine
