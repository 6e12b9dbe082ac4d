/*
 * Finds what lies under a screen point by walking the collected graphics from last to first, and
 * picks the object that a press there would go to. CastAll and TopAt collect a new stack for each
 * call, while FindOpenPoint collects once and runs its trial casts on that same stack. Faded
 * graphics are collected too, so they still show up as hits; PressTarget is where a faded hit is
 * turned into no target.
 */
#include "engine/ui/pointers.h"

#include "engine/runtime.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/pointer_router.h"

namespace Engine::Pointers {
namespace {

/// Below this, a group's subtree is as good as gone to the eye, though a fade may be on its way up.
constexpr float kUnseenAlpha = 0.05f;

GraphicStack Stack() {
    return PerRun<CanvasStack>().Collect(CanvasStack::Faded::Include);
}

bool IsTarget(const StackedGraphic& entry) {
    return entry.reachable && entry.graphic->IsHitTarget();
}

// The loop runs downward so that the topmost hit comes first; TopAt and FindOpenPoint rely on that
// when they read front().
std::vector<PointerHit> Cast(const GraphicStack& stack, Vec2 point) {
    std::vector<PointerHit> hits;
    for (int depth = static_cast<int>(stack.graphics.size()) - 1; depth >= 0; --depth) {
        const StackedGraphic& entry = stack.graphics[depth];
        if (IsTarget(entry) && stack.Covers(entry, point))
            hits.push_back({&entry.graphic->Owner(), entry.graphic, depth});
    }
    return hits;
}

}  // namespace

// Two nested groups at 0.2 multiply to 0.04, which is below 0.05, so the object counts as faded
// out though neither group would do it alone.
bool IsFadedOut(const Object& object) {
    float alpha = 1;
    for (const Object* each = &object; each; each = each->Parent()) {
        if (const auto* group = FindRunning<CanvasGroup>(*each)) alpha *= group->Alpha();
    }
    return alpha < kUnseenAlpha;
}

Object* PressTarget(Object* hit) {
    if (hit && IsFadedOut(*hit)) return nullptr;
    // A down handler further up wins over a click handler nearer to the hit.
    Object* target = FindHandler<PointerDownHandler>(hit);
    return target ? target : FindHandler<PointerClickHandler>(hit);
}

std::vector<PointerHit> CastAll(Vec2 point) {
    return Cast(Stack(), point);
}

Object* TopAt(Vec2 point) {
    const auto hits = CastAll(point);
    return hits.empty() ? nullptr : hits.front().object;
}

std::optional<Vec2> FindOpenPoint(Object& control) {
    // The order matters: the middle comes first. For bounds of 200 by 100 the tries start at (100,
    // 50) from the minimum, then (50, 50).
    constexpr std::array kTries{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    if (IsFadedOut(control)) return std::nullopt;
    const GraphicStack stack = Stack();
    const Object* wanted = PressTarget(&control);
    // A press that another control inside this one takes is the second choice.
    std::optional<Vec2> inner;
    for (const StackedGraphic& entry : stack.graphics) {
        if (!IsTarget(entry) || entry.alpha < kUnseenAlpha || !entry.graphic->Owner().IsInside(control)) continue;
        const Rect bounds = stack.UncutBounds(entry);
        if (bounds.Width() <= 0 || bounds.Height() <= 0) continue;
        for (const float y : kTries) {
            for (const float x : kTries) {
                const Vec2 point = bounds.min + bounds.Size() * Vec2(x, y);
                const auto hits = Cast(stack, point);
                if (hits.empty() || !hits.front().object->IsInside(control)) continue;
                // If the control takes no press itself, `wanted` is an ancestor or null, and a
                // point whose top hit lies inside the control is enough.
                if (wanted != &control || PressTarget(hits.front().object) == wanted) return point;
                if (!inner) inner = point;
            }
        }
    }
    return inner;
}

void CoverHeldPresses(Object& cover) {
    PerRun<PointerRouter>().CoverHeldPresses(cover);
}

}  // namespace Engine::Pointers
