/*
 * Measures and places the children of rows, columns and grids. Measure reports upward what the
 * members need together; ArrangeChildren starts from the size the box then has and docks each
 * member with Put. Both go by the same Members list, so what is asked for matches what is placed.
 * Widths have to be settled before heights, since a grid may count its columns from the box's
 * width.
 */
#include "engine/ui/layout_groups.h"

#include <algorithm>

#include "engine/ui/running.h"

namespace Engine {
namespace {

bool TakesPart(const Object& child) {
    if (!child.IsActive()) return false;
    const auto* element = FindRunning<LayoutElement>(child);
    return !element || !element->IsIgnored();
}

int DivideRoundingUp(int count, int by) {
    return (count + by - 1) / by;
}

}  // namespace

LayoutGroup* LayoutGroup::Holding(const Object& child) {
    LayoutGroup* group = child.Parent() ? FindRunning<LayoutGroup>(*child.Parent()) : nullptr;
    return group && TakesPart(child) ? group : nullptr;
}

void LayoutGroup::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Children) Layout::MarkDirty(Owner());
}

std::vector<UiRect*> LayoutGroup::Members() const {
    std::vector<UiRect*> members;
    for (const Object* child : Owner().Children()) {
        if (UiRect* rect = TakesPart(*child) ? child->Get<UiRect>() : nullptr) members.push_back(rect);
    }
    return members;
}

// Alignment splits the spare room: a box of 300 with padding of 10 on both sides and a block of
// 200 has 80 to spare, so 0.5 starts at 50. Vertical alignment counts from the bottom but the
// start from the top, hence the 1 minus.
float LayoutGroup::StartOf(float length, Axis axis, const Insets& padding, Vec2 alignment) const {
    const float spare = Box().Size()[axis] - padding.Total()[axis] - length;
    return axis == kHorizontal ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

void LayoutGroup::Put(UiRect& member, Axis axis, float start, float length) {
    member.Dock(axis == kHorizontal ? Edge::Left : Edge::Top, start, length);
}

LayoutSize LineLayout::MeasureMember(const UiRect& member, Axis axis) const {
    const ChildSize rule = axis == kHorizontal ? _settings.width : _settings.height;
    if (rule == ChildSize::Own) return {member.Size()[axis], member.Size()[axis], 0};
    LayoutSize size = Layout::Measure(member.Owner(), axis);
    if (rule == ChildSize::Fill) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

LayoutSize LineLayout::Measure(Axis axis) const {
    const auto members = Members();
    const auto join = [&](float a, float b) { return axis == _along ? a + b : std::max(a, b); };
    LayoutSize total{0, 0, 0};
    for (const UiRect* member : members) {
        const LayoutSize size = MeasureMember(*member, axis);
        total = {join(total.min, size.min), join(total.preferred, size.preferred), join(total.flexible, size.flexible)};
    }
    float fixed = _settings.padding.Total()[axis];
    // The test for empty matters: size() - 1 would wrap round to a huge number.
    if (axis == _along && !members.empty()) fixed += _settings.spacing * static_cast<float>(members.size() - 1);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LineLayout::ArrangeChildren(Axis axis) {
    const float room = Box().Size()[axis];
    const float padding = _settings.padding.Total()[axis];
    if (axis != _along) {
        for (UiRect* member : Members()) {
            const LayoutSize size = MeasureMember(*member, axis);
            // Across the line each member is fitted by itself. A flexible share of any size lets
            // it take the full room; without one it stops at its preferred size.
            const float length = Clamp(room - padding, size.min, size.flexible > 0 ? room : size.preferred);
            Put(*member, axis, StartOf(length, axis, _settings.padding, _settings.alignment), length);
        }
        return;
    }
    const LayoutSize total = Measure(axis);
    // All members move from minimum to preferred size by the same fraction. Two members of 50 to
    // 100 with a gap of 10 total 110 to 210; a room of 160 lies halfway, so each gets 75, and 75 +
    // 10 + 75 fills it.
    const float towardPreferred = InverseLerp(total.min, total.preferred, room);
    // Room beyond the preferred total is dealt out by share: 100 left over with shares of 1 and 3
    // gives 25 and 75.
    const float perShare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
    const float used = Lerp(total.min, total.preferred, towardPreferred) + perShare * total.flexible;
    float start = StartOf(used - padding, axis, _settings.padding, _settings.alignment);
    for (UiRect* member : Members()) {
        const LayoutSize size = MeasureMember(*member, axis);
        const float length = Lerp(size.min, size.preferred, towardPreferred) + perShare * size.flexible;
        Put(*member, axis, start, length);
        start += length + _settings.spacing;
    }
}

void GridLayout::SetSettings(const GridSettings& settings) {
    _settings = settings;
    Layout::MarkDirty(Owner());
}

int GridLayout::ColumnsFor(int count) const {
    if (_settings.columns > 0) return _settings.columns;
    if (_settings.rows > 0) return std::max(DivideRoundingUp(count, _settings.rows), 1);
    constexpr float kRounding = 0.01f;
    // A row of n cells has n - 1 gaps, so one gap is added to the room: (320 + 10) / (100 + 10)
    // gives 3 columns. The small extra keeps an exact fit from losing a column to float error.
    const float room = Box().Width() - _settings.padding.Total().x + _settings.spacing.x + kRounding;
    return std::max(FloorToInt(room / (_settings.cellSize.x + _settings.spacing.x)), 1);
}

float GridLayout::LengthOfCells(int count, Axis axis) const {
    const int columns = ColumnsFor(count);
    const int cells = axis == kHorizontal ? std::min(columns, count) : DivideRoundingUp(count, columns);
    const float spacing = _settings.spacing[axis];
    // Takes off the gap after the last cell. Without the test for zero, an empty grid would
    // measure one gap below nothing.
    return cells == 0 ? 0 : static_cast<float>(cells) * (_settings.cellSize[axis] + spacing) - spacing;
}

LayoutSize GridLayout::Measure(Axis axis) const {
    const float padding = _settings.padding.Total()[axis];
    const float length = LengthOfCells(static_cast<int>(Members().size()), axis) + padding;
    // A grid that is free to reflow can be squeezed down to one column, so its minimum width is a
    // single cell.
    const bool reflows = axis == kHorizontal && _settings.columns <= 0 && _settings.rows <= 0;
    return {reflows ? std::min(length, _settings.cellSize.x + padding) : length, length, -1};
}

void GridLayout::ArrangeChildren(Axis axis) {
    const auto members = Members();
    const int count = static_cast<int>(members.size());
    const int columns = ColumnsFor(count);
    const float start = StartOf(LengthOfCells(count, axis), axis, _settings.padding, _settings.alignment);
    const float cell = _settings.cellSize[axis];
    for (int i = 0; i < count; ++i) {
        const int place = axis == kHorizontal ? i % columns : i / columns;
        Put(*members[i], axis, start + static_cast<float>(place) * (cell + _settings.spacing[axis]), cell);
    }
}

}  // namespace Engine
