#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A running graphic, with what its ancestors do to it. Good until the tree changes.
struct StackedGraphic {
    Graphic* graphic = nullptr;
    int order = 0;
    /// Of all its groups together.
    float alpha = 1;
    /// Its groups and canvases let pointers reach it.
    bool reachable = true;
    /// The innermost of the masks that cut it, as an index into `GraphicStack::masks`; -1 for none.
    int mask = -1;
};

/// The whole interface in drawing order, bottom first.
struct GraphicStack {
    struct MaskLink {
        const UiRect* box;
        /// Null for a `RectMask`.
        const Graphic* shape;
        int outer;
    };

    /// Whether the graphic's rectangle and those of all its masks hold the screen point.
    bool Covers(const StackedGraphic& entry, Vec2 point) const;
    /// The upright box of what the masks and the screen leave of the graphic. Its size is not positive if nothing.
    Rect UncutBounds(const StackedGraphic& entry) const;

    std::vector<StackedGraphic> graphics;
    std::vector<MaskLink> masks;
    /// Pairs of a mask and a mask whose shape is added to it.
    std::vector<std::pair<int, int>> extensions;
};

/// The run's canvases: fits them to the screen, and draws them. Nothing is kept from frame to frame, so an interface
/// costs nothing while it is neither drawn nor touched, and its inactive branches never do.
class CanvasStack {
public:
    enum class Faded { Skip, Include };

    CanvasStack();

    void Add(Canvas& canvas);
    void Remove(const Canvas& canvas);
    /// Brings the layout up to date first. `Faded` concerns the subtrees of groups at alpha 0.
    GraphicStack Collect(Faded faded) const;

private:
    void Draw(Painter& painter) const;

    /// Oldest first.
    std::vector<Ref<Canvas>> _canvases;
    Subscriptions _display;
};

}  // namespace Engine
