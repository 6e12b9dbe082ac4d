/*
 * Moves a content rectangle under a viewport by drag, throw, wheel and scroll bars. The input
 * handlers write the content's anchored position; OnLateUpdate then adds the throw or the spring,
 * refreshes the bars and raises onValueChanged when the placement differs from the one last
 * reported. Edges, bars and normalized positions are all judged from Measure(), which puts both
 * boxes in the viewport's coordinates. `velocity` links the phases: a drag builds it up, Coast
 * spends it, and a new press or a jump to a normalized position clears it.
 */
#include "ui/lists/strong_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/masks.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

constexpr Axis kAxes[] = {kHorizontal, kVertical};
/// Lengths that differ by less count as equal.
constexpr float kSlack = 0.01f;
/// Units a second below which the content comes to rest.
constexpr float kRestSpeed = 1;
/// How quickly, per second, the speed of a throw follows the finger.
constexpr float kThrowResponse = 10;
// For a small pull the content follows at about 0.55 of the finger's distance, and less the
// further it goes.
constexpr float kRubberStiffness = 0.55f;

Axis Across(Axis axis) {
    return axis == kHorizontal ? kVertical : kHorizontal;
}

/// How far the content gives when it is pulled past an edge: never as far as the view is long.
float RubberDelta(float overStretching, float viewSize) {
    // Guards the division below. In a view of 100, a pull of 100 gives 1 - 1 / 1.55, or about 35
    // units.
    if (viewSize <= 0) return 0;
    return Sign(overStretching) * (1 - 1 / (std::abs(overStretching) * kRubberStiffness / viewSize + 1)) * viewSize;
}

/// One step of a critically damped spring.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float seconds) {
    // The lower bound keeps an `elasticity` of 0 from dividing by zero; the spring is then merely
    // very stiff.
    const float omega = 2 / std::max(0.0001f, smoothTime);
    const float x = omega * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float step = (speed + omega * change) * seconds;
    speed = (speed - omega * step) * decay;
    const float result = target + (change + step) * decay;
    // True while the result is still short of the target. A step that would carry past it ends on
    // the target with no speed left, so the spring doesn't swing.
    if ((target > current) != (result > target)) return result;
    speed = 0;
    return target;
}

}  // namespace

StrongScrollRect& StrongScrollRect::Create(UiRect& box, Axis along) {
    const bool sideways = along == kHorizontal;
    UiRect& viewport = UiRect::Create("Viewport", &box.Owner()).Stretch();
    viewport.Owner().Add<Graphic>();
    viewport.Owner().Add<RectMask>();

    UiRect& content = UiRect::Create("Content", &viewport.Owner());
    // Stretched across the list and pinned to its starting edge along it. With zero offsets the
    // content is as broad as the viewport, and its length is left to the ContentFitter.
    content.SetAnchors(sideways ? Anchor::kBottomLeft : Anchor::kTopLeft,
                       sideways ? Anchor::kTopLeft : Anchor::kTopRight);
    content.SetPivot(Anchor::kTopLeft);
    content.SetOffsets({}, {});
    content.Owner().Add<ContentFitter>(sideways ? ContentFitter::Fit::Width : ContentFitter::Fit::Height);

    auto& view = box.Owner().Add<StrongScrollRect>();
    view.horizontal = sideways;
    view.vertical = !sideways;
    view.SetViewport(&viewport);
    view.SetContent(&content);
    return view;
}

void StrongScrollRect::SetViewport(UiRect* viewport) {
    _viewport = viewport;
    Layout::MarkDirty(Owner());
}

void StrongScrollRect::SetScrollbar(Axis axis, ScrollBar* bar, ScrollbarVisibility visibility, float spacing) {
    _bars[axis] = {bar, visibility, spacing};
    // A view that isn't running needs no listeners yet, because OnEnable subscribes to whatever
    // bars are set by then.
    if (IsRunning()) ListenToBars();
    Layout::MarkDirty(Owner());
}

void StrongScrollRect::OnEnable() {
    ListenToBars();
    Layout::MarkDirty(Owner());
}

void StrongScrollRect::OnDisable() {
    _barListeners.Clear();
    // The end of a drag does not reach a view that is switched off.
    _dragging = false;
    StopMovement();
}

void StrongScrollRect::ListenToBars() {
    // Cleared first, so that a repeated call neither hears a bar twice nor keeps listening to one
    // that was replaced.
    _barListeners.Clear();
    for (const Axis axis : kAxes) {
        if (!Scrollbar(axis)) continue;
        _barListeners +=
            Scrollbar(axis)->ValueChanged.Subscribe([this, axis](float value) { SetNormalizedPosition(value, axis); });
    }
}

StrongScrollRect::Placement StrongScrollRect::Measure() const {
    const Rect view = Viewport().LocalRect();
    // Two equal boxes leave no range to scroll, so callers need no case of their own for missing
    // content.
    if (!_content) return {view, view};

    // Through local transforms only, so that it holds while a window is scaled to nothing.
    const auto inViewport = [this](Vec2 corner) {
        Vec3 point(corner, 0);
        for (const Object* at = &_content->Owner(); at != &Viewport().Owner(); at = at->Parent()) {
            // The climb ran out of parents without meeting the viewport, so the point has passed
            // through every parent's transform and is converted from there.
            if (!at) return Viewport().ScreenToLocal(Vec2(point));
            point = at->LocalPosition() + at->LocalRotation() * (at->LocalScale() * point);
        }
        return Vec2(point);
    };
    const Rect own = _content->LocalRect();
    Rect content{inViewport(own.min), inViewport(own.min)};
    // All four corners are joined, since a rotated content may have its extremes at any of them.
    for (const Vec2& corner : {Vec2(own.min.x, own.max.y), own.max, Vec2(own.max.x, own.min.y)}) {
        content = content.Union({inViewport(corner), inViewport(corner)});
    }

    // A content that is too small counts as filling the view, aligned by its pivot.
    const Vec2 spare = glm::max(view.Size() - content.Size(), Vec2(0));
    // In a view 100 high, a content 60 high with a pivot y of 1 has 40 to spare: min drops by 40
    // and max stays, so the list rests at the top. It also means that the content box is never
    // smaller than the view, and a gap can't be open at both ends.
    content = {content.min - spare * _content->Pivot(), content.max + spare * (1.0f - _content->Pivot())};
    return {view, content, _content->AnchoredPosition()};
}

Vec2 StrongScrollRect::OffsetAt(Vec2 position) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Placement now = Measure();
    // The measured box is shifted instead of moving the content. With a view of 0 to 100 and a
    // content of 0 to 300, a shift of 20 leaves a gap at the low end and gives -20; a shift of
    // -250 ends the content at 50 and gives 50.
    const Vec2 lowGap = now.view.min - (now.content.min + position - now.position);
    const Vec2 highGap = now.view.max - (now.content.max + position - now.position);
    for (const Axis axis : kAxes) {
        if (Moves(axis)) offset[axis] = lowGap[axis] < 0 ? lowGap[axis] : std::max(highGap[axis], 0.0f);
    }
    return offset;
}

void StrongScrollRect::SetContentAnchoredPosition(Vec2 position) {
    const Vec2 current = _content->AnchoredPosition();
    // An axis that is switched off keeps its present value, so callers may pass a position that is
    // changed on both.
    const Vec2 allowed(horizontal ? position.x : current.x, vertical ? position.y : current.y);
    if (allowed != current) _content->SetAnchoredPosition(allowed);
}

void StrongScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!IsRunning() || !_content) return;
    _pointerStartLocalCursor = Viewport().ScreenToLocal(anchorsAtPress ? event.pressPosition : event.position);
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void StrongScrollRect::OnDrag(const PointerEvent& event) {
    if (!IsRunning() || !_content) return;
    // Worked out from the start of the drag and not from the last event, so the limits applied
    // below don't add up. OnBeginDrag must have set both start values.
    Vec2 position = _contentStartPosition + Viewport().ScreenToLocal(event.position) - _pointerStartLocalCursor;
    const Vec2 offset = OffsetAt(position);
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The content now lies at the edge and `offset` points inwards, so subtracting lets it out
        // again by the damped amount. An offset of -100 in a view of 100 leaves it about 35
        // beyond.
        for (const Axis axis : kAxes) position[axis] -= RubberDelta(offset[axis], Viewport().Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void StrongScrollRect::OnScroll(const PointerEvent& event) {
    if (!IsRunning() || !_content) return;
    Layout::Flush();
    Vec2 delta(event.wheel.x, -event.wheel.y);
    // A list along one axis takes whichever way the wheel turned most.
    if (horizontal != vertical && std::abs(delta.x) != std::abs(delta.y)) {
        // Both axes get the same value, and the one that is switched off drops it later. One notch
        // of wheel.y = 1 thus moves a sideways list by -120 at a sensitivity of 1.
        delta = Vec2(std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y);
    }
    Vec2 position = _content->AnchoredPosition() + delta * (scrollSensitivity * kUnitsPerNotch);
    // An elastic view may be scrolled past its edge here; Coast pulls it back in the following
    // frames.
    if (movementType == MovementType::Clamped) position += OffsetAt(position);
    SetContentAnchoredPosition(position);
}

void StrongScrollRect::OnLateUpdate() {
    if (!_content) return;
    Layout::Flush();
    const float seconds = Time::RealDelta();
    if (seconds > 0 && !_dragging) Coast(seconds);
    // Needs the position of the previous frame, so it must run before `_reported` is replaced
    // below. The test on `seconds` also guards the division. At 0.02 seconds the speed moves a
    // fifth of the way to the measured one.
    if (seconds > 0 && _dragging && inertia) {
        velocity =
            Lerp(velocity, (_content->AnchoredPosition() - _reported.position) / seconds, seconds * kThrowResponse);
    }

    UpdateScrollbars();
    const Placement now = Measure();
    const Placement before = std::exchange(_reported, now);
    if (now == before) return;
    // Whether a bar is needed, and so how much room the viewport has, depends on the content's
    // size.
    if (glm::distance(now.content.Size(), before.content.Size()) > kSlack) Layout::MarkDirty(Owner());
    onValueChanged.Raise(NormalizedPosition());
}

void StrongScrollRect::Coast(float seconds) {
    Vec2 position = _content->AnchoredPosition();
    const Vec2 offset = OffsetAt(position);
    for (const Axis axis : kAxes) {
        float& speed = velocity[axis];
        const bool springs = movementType == MovementType::Elastic && offset[axis] != 0;
        if (springs) {
            position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, seconds);
        } else {
            // The power makes the slowing independent of the frame rate: at a rate of 0.135, a
            // speed of 1000 is 135 after one second, however many steps that took.
            speed = inertia ? speed * std::pow(decelerationRate, seconds) : 0;
        }
        if (std::abs(speed) < kRestSpeed) speed = 0;
        if (!springs) position[axis] += speed * seconds;
    }
    if (movementType == MovementType::Clamped) {
        // Also at rest, or a list that has become shorter would show a gap at its end.
        const Vec2 back = OffsetAt(position);
        if (glm::length(back) > kSlack) position += back;
    } else if (velocity == Vec2(0)) {
        return;
    }
    SetContentAnchoredPosition(position);
}

float StrongScrollRect::NormalizedPosition(Axis axis) const {
    const Placement now = Measure();
    const float passed = now.view.min[axis] - now.content.min[axis];
    const float range = now.content.Size()[axis] - now.view.Size()[axis];
    // A content of 300 in a view of 100 has a range of 200, so 50 passed gives 0.25. The result
    // isn't clamped: a pull beyond an edge goes below 0 or above 1.
    if (range > kSlack) return passed / range;
    return passed > kSlack ? 1 : 0;
}

Vec2 StrongScrollRect::NormalizedPosition() const {
    return {NormalizedPosition(kHorizontal), NormalizedPosition(kVertical)};
}

void StrongScrollRect::SetNormalizedPosition(float value, Axis axis) {
    if (!_content) return;
    // Sizes must be current, or a position set just after the content changed would use the old
    // range.
    Layout::Flush();
    Placement now = Measure();
    const float range = now.content.Size()[axis] - now.view.Size()[axis];
    // Puts the content's low edge `value * range` before the view's. For a view of 0 to 100 and a
    // content of 0 to 300, a value of 0.25 moves it by -50.
    const float shift = now.view.min[axis] - value * range - now.content.min[axis];
    if (std::abs(shift) <= kSlack) return;
    now.position[axis] += shift;
    _content->SetAnchoredPosition(now.position);
    velocity[axis] = 0;
}

void StrongScrollRect::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : kAxes) SetNormalizedPosition(position[axis], axis);
}

bool StrongScrollRect::NeedsScrolling(Axis axis) const {
    const Placement now = Measure();
    return now.content.Size()[axis] > now.view.Size()[axis] + kSlack;
}

void StrongScrollRect::UpdateScrollbars() {
    for (const Axis axis : kAxes) {
        ScrollBar* bar = Scrollbar(axis);
        if (!bar) continue;
        bar->Owner().SetActive(Visibility(axis) == ScrollbarVisibility::Permanent ? Moves(axis) : NeedsScrolling(axis));
        const Placement now = Measure();
        const float length = now.content.Size()[axis];
        // The handle shrinks while the content is pulled past an edge: 100 of 400 shown gives
        // 0.25, and 20 beyond the edge gives 0.2.
        const float shown = now.view.Size()[axis] - std::abs(OffsetAt(now.position)[axis]);
        bar->SetHandleSize(length > 0 ? shown / length : 1);
        // Silent, because ValueChanged would lead back into SetNormalizedPosition, which moves the
        // content and stops its throw.
        bar->SetValueSilently(NormalizedPosition(axis));
    }
}

bool StrongScrollRect::ExpandsViewport(Axis axis) const {
    // A bar that isn't set doesn't stand in the way, but one that lives elsewhere stops the
    // expansion on both axes.
    const auto isChild = [this](const Component* part) { return !part || part->Owner().Parent() == &Owner(); };
    return Scrollbar(axis) && Visibility(axis) == ScrollbarVisibility::AutoHideAndExpandViewport && _viewport &&
           isChild(_viewport) && isChild(Scrollbar(kHorizontal)) && isChild(Scrollbar(kVertical));
}

float StrongScrollRect::RoomOfBar(Axis axis) const {
    if (!ExpandsViewport(axis) || !NeedsScrolling(axis)) return 0;
    // A vertical bar takes width: 20 wide with a spacing of 4, it costs the viewport 24.
    return Scrollbar(axis)->Box().Size()[Across(axis)] + ScrollbarSpacing(axis);
}

void StrongScrollRect::ArrangeChildren(Axis axis) {
    if (!_content || !(ExpandsViewport(kHorizontal) || ExpandsViewport(kVertical))) return;
    // The horizontal pass settles the viewport on both axes. The bars are placed in the vertical
    // pass and measure that viewport, so the order matters.
    axis == kHorizontal ? FitViewport() : FitScrollbars();
}

void StrongScrollRect::FitViewport() {
    const auto inset = [this](float right, float bottom) {
        _viewport->SetAnchors(Anchor::kBottomLeft, Anchor::kTopRight);
        _viewport->SetOffsets({0, bottom}, {-right, 0});
        // The content may change size with the viewport, and the next RoomOfBar has to see the new
        // size.
        Layout::RebuildNow(_content->Owner());
    };
    // Starts from the full area, so that the insets of an earlier pass don't influence which bars
    // are needed.
    inset(0, 0);
    // The room that one bar takes can make the other necessary.
    const float right = RoomOfBar(kVertical);
    inset(right, 0);
    const float bottom = RoomOfBar(kHorizontal);
    inset(right, bottom);
    // In a view of 200 by 200, a content of 250 by 195 needs no vertical bar at first. A
    // horizontal bar that takes 20 leaves a height of 180, and now it does.
    if (right == 0) inset(RoomOfBar(kVertical), bottom);
}

void StrongScrollRect::FitScrollbars() {
    for (const Axis axis : kAxes) {
        if (!Scrollbar(axis) || !ExpandsViewport(Across(axis))) continue;
        UiRect& bar = Scrollbar(axis)->Box();
        // Read together before anything is written; the components across the bar go back
        // unchanged, so its thickness and side are kept.
        Vec2 anchorMin = bar.AnchorMin(), anchorMax = bar.AnchorMax(), min = bar.OffsetMin(), max = bar.OffsetMax();
        const float corner = RoomOfBar(Across(axis));
        anchorMin[axis] = 0;
        anchorMax[axis] = 1;
        // The vertical bar stops above the horizontal one, and the horizontal one stops left of
        // the vertical, which leaves the bottom right corner free. Without the other bar `corner`
        // is 0 and the bar runs the full length.
        min[axis] = axis == kVertical ? corner : 0;
        max[axis] = axis == kHorizontal ? -corner : 0;
        bar.SetAnchors(anchorMin, anchorMax);
        bar.SetOffsets(min, max);
    }
}

}  // namespace Quarn::UI
