#pragma once

#include <array>

#include "engine/reactive/event.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_bar.h"

namespace Quarn::UI {

/// A scroll view: a viewport onto a larger content rectangle, which is dragged, thrown, or moved by the wheel and by
/// scroll bars. It runs on real time. A child that takes drags itself may hand them on to the handlers here.
class StrongScrollRect final : public Engine::UiComponent,
                               public Engine::LayoutController,
                               public Engine::PotentialDragHandler,
                               public Engine::BeginDragHandler,
                               public Engine::DragHandler,
                               public Engine::EndDragHandler,
                               public Engine::WheelHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

    /// How far one notch of the wheel scrolls at a sensitivity of 1.
    static constexpr float kUnitsPerNotch = 120;

    /// Makes `box` a masked list along one axis. Its content starts at the left or the top, is as broad as the box, and
    /// is as long as the layout group that the caller adds to it asks.
    static StrongScrollRect& Create(Engine::UiRect& box, Engine::Axis along);

    /// Without content the view does nothing.
    Engine::UiRect* Content() const { return _content; }
    void SetContent(Engine::UiRect* content) { _content = content; }
    /// The view's own rectangle, unless another is set.
    Engine::UiRect& Viewport() const { return _viewport ? *_viewport : Box(); }
    void SetViewport(Engine::UiRect* viewport);

    Engine::ScrollBar* Scrollbar(Engine::Axis axis) const { return _bars[axis].control; }
    ScrollbarVisibility Visibility(Engine::Axis axis) const { return _bars[axis].visibility; }
    float ScrollbarSpacing(Engine::Axis axis) const { return _bars[axis].spacing; }
    /// The viewport expands only when it and the bars are children of the view; `spacing` is then the gap between them.
    void SetScrollbar(Engine::Axis axis, Engine::ScrollBar* bar,
                      ScrollbarVisibility visibility = ScrollbarVisibility::Permanent, float spacing = 0);

    /// 0 shows the left or the bottom end of the content, 1 the other.
    float NormalizedPosition(Engine::Axis axis) const;
    void SetNormalizedPosition(float value, Engine::Axis axis);
    Engine::Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Engine::Vec2 position);
    void StopMovement() { velocity = {}; }

    void OnInitializePotentialDrag(const Engine::PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent&) override { _dragging = false; }
    void OnScroll(const Engine::PointerEvent& event) override;
    void ArrangeChildren(Engine::Axis axis) override;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// The seconds in which the content springs back from beyond an edge.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The part of a throw's speed that is left after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    /// The point that was pressed stays under the finger. Without this the content follows from where the drag was
    /// recognised, which is a little later.
    bool anchorsAtPress = true;
    /// Units a second.
    Engine::Vec2 velocity;

    /// With the normalized position, in each frame in which something moved or changed size.
    Engine::Event<Engine::Vec2> onValueChanged;

private:
    struct Bar {
        Engine::Ref<Engine::ScrollBar> control;
        ScrollbarVisibility visibility = ScrollbarVisibility::Permanent;
        float spacing = 0;
    };
    /// The two boxes are in the viewport's coordinates.
    struct Placement {
        Engine::Rect view;
        Engine::Rect content;
        Engine::Vec2 position;
        bool operator==(const Placement&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void ListenToBars();
    bool Moves(Engine::Axis axis) const { return axis == Engine::kHorizontal ? horizontal : vertical; }
    Placement Measure() const;
    /// How far the content, once at `position`, would have to move back to cover the viewport.
    Engine::Vec2 OffsetAt(Engine::Vec2 position) const;
    void SetContentAnchoredPosition(Engine::Vec2 position);
    void Coast(float seconds);
    bool NeedsScrolling(Engine::Axis axis) const;
    void UpdateScrollbars();
    bool ExpandsViewport(Engine::Axis axis) const;
    /// What the bar of `axis` takes from the other axis.
    float RoomOfBar(Engine::Axis axis) const;
    void FitViewport();
    void FitScrollbars();

    Engine::Ref<Engine::UiRect> _content;
    Engine::Ref<Engine::UiRect> _viewport;
    std::array<Bar, 2> _bars;
    Engine::Subscriptions _barListeners;

    Engine::Vec2 _pointerStartLocalCursor;
    Engine::Vec2 _contentStartPosition;
    bool _dragging = false;
    Placement _reported;
};

}  // namespace Quarn::UI
