/*
 * Flattens the object trees under the root canvases into one list of graphics, bottom first, and
 * paints it. Walk hands order, alpha, input and mask state down by value, so siblings do not
 * affect each other, and records each mask with a link to the one around it. Collect updates the
 * layout, walks the canvases and sorts the result by order. Draw then goes through the list while
 * MaskSwitcher pushes and pops the painter's masks to suit each entry.
 */
#include "engine/ui/canvas_stack.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/draw/display.h"
#include "engine/draw/painter.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/running.h"

namespace Engine {
namespace {

constexpr int kOverlayOrder = 0;

/// What an object hands down to its children.
struct Inherited {
    int order = 0;
    float alpha = 1;
    bool groupsBlock = true;
    bool canvasesTakeInput = true;
    int mask = -1;
};

/// The components of one object that matter here; all but the canvas only while they run.
struct Roles {
    explicit Roles(const Object& object) {
        // Every drawn frame comes through here, and comparing exact types is much cheaper than a cast that fails.
        for (const auto& owned : object.Components()) {
            Component* component = owned.get();
            const std::type_info& type = typeid(*component);
            // Taken before the running check, because Walk has to see a disabled canvas to leave
            // out its whole subtree.
            if (type == typeid(Canvas)) canvas = static_cast<Canvas*>(component);
            if (type == typeid(UiRect) || !component->IsRunning()) continue;
            if (type == typeid(CanvasGroup)) group = static_cast<CanvasGroup*>(component);
            if (type == typeid(Mask)) cutter = mask = static_cast<Mask*>(component);
            if (type == typeid(RectMask)) cutter = static_cast<RectMask*>(component);
            if (type == typeid(MaskExtension)) extension = static_cast<MaskExtension*>(component);
        }
    }

    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    /// A mask of either kind.
    const UiComponent* cutter = nullptr;
    const MaskExtension* extension = nullptr;
};

void Walk(const Object& object, Inherited state, CanvasStack::Faded faded, GraphicStack& stack) {
    const Roles roles(object);
    if (const Canvas* canvas = roles.canvas) {
        if (!canvas->IsEnabled()) return;
        // Alpha and group blocking carry over, while the two fields left out return to their
        // defaults. So the content escapes the masks around this canvas, and outer canvases that
        // take no input.
        if (canvas->OverridesOrder()) state = {canvas->Order(), state.alpha, state.groupsBlock};
        state.canvasesTakeInput &= canvas->TakesInput();
    }
    if (roles.group) {
        state.alpha *= roles.group->Alpha();
        state.groupsBlock &= roles.group->BlocksPointers();
        if (state.alpha <= 0 && faded == CanvasStack::Faded::Skip) return;
    }
    // A mask that hides its graphic still lists it, at alpha 0: Draw passes over it, but its
    // reachability is unchanged.
    const float alpha = roles.mask && !roles.mask->ShowsGraphic() ? 0 : state.alpha;
    const bool reachable = state.groupsBlock && state.canvasesTakeInput;
    const bool extends = roles.extension && state.mask >= 0;
    const int ownMask = extends ? stack.masks[state.mask].outer : state.mask;
    ForEachRunning<Graphic>(object, [&](Graphic& graphic) {
        stack.graphics.push_back({&graphic, state.order, alpha, reachable, ownMask});
        // A graphic cut by an extended mask is listed again for each extension found so far, so
        // that it shows through both shapes. If mask 1 extends mask 0, it gets one entry with mask
        // 0 and one with mask 1.
        for (const auto& [extended, extension] : stack.extensions) {
            if (extended == ownMask) stack.graphics.push_back({&graphic, state.order, alpha, reachable, extension});
        }
    });
    if (extends) {
        stack.extensions.emplace_back(state.mask, static_cast<int>(stack.masks.size()));
        stack.masks.push_back({&roles.extension->Box(), object.Get<Graphic>(), ownMask});
    }
    // Linked after the object's own graphics, so that a mask does not cut itself, and before the
    // children, which it does cut. The outer mask is already in the vector, which keeps outer
    // indices lower than inner ones.
    if (roles.cutter) {
        stack.masks.push_back({&roles.cutter->Box(), roles.mask ? object.Get<Graphic>() : nullptr, state.mask});
        state.mask = static_cast<int>(stack.masks.size()) - 1;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) Walk(object.Child(i), state, faded, stack);
    }
}

/// Keeps the painter's clips and masks at those of the graphic being drawn.
class MaskSwitcher {
public:
    MaskSwitcher(Painter& painter, const GraphicStack& stack) : _painter(painter), _stack(stack) {}

    // Leaves the masks that both places share as they are. With masks 1 and 2 both inside 0, going
    // from 1 to 2 pops 1, finds 0 current and pushes 2. The recursion ends at -1 at the latest.
    void SwitchTo(int mask) {
        // An inner mask always has a higher index than the ones around it.
        while (_current > mask) Pop();
        if (_current == mask) return;
        SwitchTo(_stack.masks[mask].outer);
        // Set before the push, because Shape() looks at the current mask. Pop asks it again, so an
        // image must keep its sprite in between for push and pop to match.
        _current = mask;
        const UiRect& box = *_stack.masks[mask].box;
        _painter.SetTransform(box.Owner().WorldMatrix());
        Shape() ? Shape()->PushAsMask(_painter) : _painter.PushClip(box.LocalRect());
    }

private:
    const Image* Shape() const {
        const auto* image = dynamic_cast<const Image*>(_stack.masks[_current].shape);
        return image && image->GetSprite() ? image : nullptr;
    }

    void Pop() {
        Shape() ? _painter.PopMask() : _painter.PopClip();
        _current = _stack.masks[_current].outer;
    }

    Painter& _painter;
    const GraphicStack& _stack;
    int _current = -1;
};

}  // namespace

bool GraphicStack::Covers(const StackedGraphic& entry, Vec2 point) const {
    if (!entry.graphic->Box().ContainsScreenPoint(point)) return false;
    for (int mask = entry.mask; mask >= 0; mask = masks[mask].outer) {
        if (!masks[mask].box->ContainsScreenPoint(point)) return false;
    }
    return true;
}

Rect GraphicStack::UncutBounds(const StackedGraphic& entry) const {
    Rect bounds = entry.graphic->Box().WorldBounds();
    // Does not check for overlap: 10 to 50 cut by 60 to 100 gives 60 to 50, a size of -10.
    const auto cut = [&](const Rect& by) { bounds = {glm::max(bounds.min, by.min), glm::min(bounds.max, by.max)}; };
    cut({{}, Display::Size()});
    for (int mask = entry.mask; mask >= 0; mask = masks[mask].outer) cut(masks[mask].box->WorldBounds());
    return bounds;
}

CanvasStack::CanvasStack() {
    PerRun<PointerRouter>();
    _display += Display::AddOverlay(kOverlayOrder, [this](Painter& painter) { Draw(painter); });
    _display += Display::Resized().Subscribe([this] {
        // Loops over a copy, so that adding or removing canvases during the fitting does not
        // invalidate the iteration.
        for (const Ref<Canvas>& canvas : std::vector(_canvases)) {
            if (canvas) canvas->FitToScreen();
        }
    });
}

void CanvasStack::Add(Canvas& canvas) {
    const auto id = [](const Ref<Canvas>& each) { return each->InstanceId(); };
    _canvases.emplace(std::ranges::lower_bound(_canvases, canvas.InstanceId(), {}, id), canvas);
}

void CanvasStack::Remove(const Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& each) { return each == &canvas; });
}

GraphicStack CanvasStack::Collect(Faded faded) const {
    Layout::Flush();
    GraphicStack stack;
    for (const Ref<Canvas>& canvas : _canvases) {
        // Nested canvases are reached from their root; starting at them too would list their
        // graphics twice.
        if (canvas->IsRoot()) Walk(canvas->Owner(), {.order = canvas->Order()}, faded, stack);
    }
    // Stable, so that graphics of equal order stay as walked, parents beneath children. The masks
    // are not sorted, so the indices into them remain valid.
    std::ranges::stable_sort(stack.graphics, {}, &StackedGraphic::order);
    return stack;
}

void CanvasStack::Draw(Painter& painter) const {
    const GraphicStack stack = Collect(Faded::Skip);
    MaskSwitcher masks(painter, stack);
    for (const StackedGraphic& entry : stack.graphics) {
        const Graphic& graphic = *entry.graphic;
        const Color tint = graphic.Tint() * Color::White().WithAlpha(entry.alpha);
        if (tint.a * graphic.Alpha() <= 0) continue;
        masks.SwitchTo(entry.mask);
        // Has to follow SwitchTo, which sets the transform of a mask's box when it pushes one.
        painter.SetTransform(graphic.Owner().WorldMatrix());
        painter.SetMaterial(graphic.GetMaterial());
        Log::Guard([&] { graphic.Paint(painter, tint); });
    }
    masks.SwitchTo(-1);
}

}  // namespace Engine
