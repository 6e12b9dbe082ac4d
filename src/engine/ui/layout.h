#pragma once

#include "engine/ui/ui_rect.h"

namespace Engine {

/// The room that an object asks for on one axis. A negative value leaves the say to its other components.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    /// Its share of the room that is left when all have their preferred size.
    float flexible = -1;
};

/// A component that knows how large its object wants to be.
class LayoutSource {
public:
    /// Where the sources of one object disagree, the highest rank holds.
    enum class Rank { Content, Group, Override };

    /// Heights are asked for after the widths are set.
    virtual LayoutSize Measure(Axis axis) const = 0;
    virtual Rank LayoutRank() const { return Rank::Content; }

protected:
    ~LayoutSource() = default;
};

/// A component that sizes its own rectangle or places its children. It is called when its object was marked dirty,
/// which a change of the object's size, text or sprite does: first for the horizontal axis, then for the vertical.
class LayoutController {
public:
    /// Runs on all controllers of the object before any `ArrangeChildren`.
    virtual void FitSelf(Axis /*axis*/) {}
    virtual void ArrangeChildren(Axis /*axis*/) {}

protected:
    ~LayoutController() = default;
};

/// Layout is brought up to date in `Phase::Layout`, and only where something changed. Inactive objects take no part.
namespace Layout {

void MarkDirty(Object& object);
/// Lays out the whole subtree at once, dirty or not.
void RebuildNow(Object& object);
/// Lays out everything that is dirty at once. Does nothing when called from a controller.
void Flush();
/// What the object's sources ask for together. No value is negative.
LayoutSize Measure(const Object& object, Axis axis);

}  // namespace Layout

/// Overrides the size that its object asks of a layout, or takes the object out of its parent's layout.
class LayoutElement final : public UiComponent, public LayoutSource {
public:
    /// In all three, a negative component overrides nothing.
    void SetMinSize(Vec2 size) { Change(_min, size); }
    Vec2 PreferredSize() const { return _preferred; }
    void SetPreferredSize(Vec2 size) { Change(_preferred, size); }
    void SetPreferredWidth(float width) { SetPreferredSize({width, _preferred.y}); }
    void SetPreferredHeight(float height) { SetPreferredSize({_preferred.x, height}); }
    void SetFlexibleSize(Vec2 shares) { Change(_flexible, shares); }

    bool IsIgnored() const { return _ignored; }
    void SetIgnored(bool ignored);

    LayoutSize Measure(Axis axis) const override { return {_min[axis], _preferred[axis], _flexible[axis]}; }
    Rank LayoutRank() const override { return Rank::Override; }

private:
    void OnEnable() override { MarkWithParent(); }
    void OnDisable() override { MarkWithParent(); }
    void Change(Vec2& field, Vec2 value);
    void MarkWithParent() const;

    Vec2 _min{-1};
    Vec2 _preferred{-1};
    Vec2 _flexible{-1};
    bool _ignored = false;
};

/// Gives its rectangle the preferred size of its content: its text, its image or its layout group.
class ContentFitter final : public UiComponent, public LayoutController {
public:
    enum class Fit { Width, Height, Both };

    explicit ContentFitter(Fit fit = Fit::Both) : _fit(fit) {}

    void FitSelf(Axis axis) override;

private:
    void OnEnable() override { Layout::MarkDirty(Owner()); }

    Fit _fit;
};

}  // namespace Engine
