#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace Engine {

/// Places the active children that have a `UiRect`, in their order. It anchors them to its top left corner, and leaves
/// their pivots, scales and turns alone. With a `ContentFitter` beside it, it grows and shrinks around them.
class LayoutGroup : public UiComponent, public LayoutSource, public LayoutController {
public:
    /// The group that places `child`, or null.
    static LayoutGroup* Holding(const Object& child);

    Rank LayoutRank() const override { return Rank::Group; }

protected:
    void OnEnable() override { Layout::MarkDirty(Owner()); }
    void OnDisable() override { Layout::MarkDirty(Owner()); }
    void OnObjectChanged(ObjectChange change) override;

    std::vector<UiRect*> Members() const;
    /// How far from the left or the top a block of `length` starts.
    float StartOf(float length, Axis axis, const Insets& padding, Vec2 alignment) const;
    static void Put(UiRect& member, Axis axis, float start, float length);
};

/// How a row or a column treats its children on one axis.
enum class ChildSize {
    /// They keep the size they have.
    Own,
    /// They get the size they ask for (see `LayoutSource`), or less when there is not enough room.
    Preferred,
    /// The same, and they share the room that is left.
    Fill,
};

struct LineSettings {
    float spacing = 0;
    Insets padding;
    /// Where the children gather when there is room to spare.
    Vec2 alignment = Anchor::kCentre;
    ChildSize width = ChildSize::Own;
    ChildSize height = ChildSize::Own;
};

/// What a row and a column have in common.
class LineLayout : public LayoutGroup {
public:
    LayoutSize Measure(Axis axis) const override;
    void ArrangeChildren(Axis axis) override;

protected:
    LineLayout(Axis along, const LineSettings& settings) : _along(along), _settings(settings) {}

private:
    LayoutSize MeasureMember(const UiRect& member, Axis axis) const;

    Axis _along;
    LineSettings _settings;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    explicit RowLayout(const LineSettings& settings = {}) : LineLayout(kHorizontal, settings) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
public:
    explicit ColumnLayout(const LineSettings& settings = {}) : LineLayout(kVertical, settings) {}
};

struct GridSettings {
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Insets padding;
    Vec2 alignment = Anchor::kTopLeft;
    /// Fix at most one of the two. With neither, there are as many columns as fit the width.
    int columns = 0;
    int rows = 0;
};

/// Cells of one size, filled row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(const GridSettings& settings = {}) : _settings(settings) {}

    const GridSettings& Settings() const { return _settings; }
    void SetSettings(const GridSettings& settings);

    LayoutSize Measure(Axis axis) const override;
    void ArrangeChildren(Axis axis) override;

private:
    int ColumnsFor(int count) const;
    float LengthOfCells(int count, Axis axis) const;

    GridSettings _settings;
};

}  // namespace Engine
