/*
 * Collects the roots whose layout went stale and arranges them again in the layout phase.
 * MarkDirty climbs from the changed object to the outermost group it can affect and queues that
 * root; Flush empties the queue and has Rebuild walk down from each root, widths first, then
 * heights. Measure merges what the sources of one object ask for, and groups and fitters call it
 * during that walk.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/running.h"

namespace Engine {
namespace {

/// Layouts that keep unsettling each other go on in the next frame, and do not hang this one.
constexpr int kMaxRounds = 8;

enum class Reach { LinkedLayouts, WholeSubtree };

struct LayoutQueue {
    std::vector<Ref<Object>> dirty;
    bool arranging = false;
    Subscription phase = Runtime::Current().On(Phase::Layout, Layout::Flush);
};

// A parent goes before its children, so a child arranges its own members within the size it was
// just given.
void Arrange(Object& object, Axis axis, Reach reach) {
    ForEachRunning<LayoutController>(object, [axis](LayoutController& each) { each.FitSelf(axis); });
    ForEachRunning<LayoutController>(object, [axis](LayoutController& each) { each.ArrangeChildren(axis); });
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        if (reach == Reach::WholeSubtree ? child.IsActive() : LayoutGroup::Holding(child) != nullptr) {
            Arrange(child, axis, reach);
        }
    }
}

void Rebuild(Object& root, Reach reach) {
    auto& queue = PerRun<LayoutQueue>();
    // Put back on every way out. A nested RebuildNow finds true and leaves true, so Flush stays
    // shut until the outermost rebuild is done.
    const Subscription restore([&queue, before = std::exchange(queue.arranging, true)] { queue.arranging = before; });
    for (const Axis axis : {kHorizontal, kVertical}) Arrange(root, axis, reach);
    // The sizes that it has just set marked it dirty again.
    std::erase_if(queue.dirty, [&](const Ref<Object>& each) {
        return !each || each == &root || (reach == Reach::WholeSubtree && each->IsInside(root));
    });
}

}  // namespace

// The climb ends at the first object that no group places: a text in a row in a column queues the
// column, and queues it once however many members change.
void Layout::MarkDirty(Object& object) {
    if (!object.IsActive() || Runtime::Current().IsQuitting()) return;
    Object* root = &object;
    while (LayoutGroup::Holding(*root)) root = root->Parent();
    if (!FindRunning<LayoutController>(*root)) return;
    auto& dirty = PerRun<LayoutQueue>().dirty;
    if (std::ranges::find(dirty, root, &Ref<Object>::Get) == dirty.end()) dirty.emplace_back(root);
}

void Layout::RebuildNow(Object& object) {
    if (object.IsActive()) Rebuild(object, Reach::WholeSubtree);
}

void Layout::Flush() {
    auto& queue = PerRun<LayoutQueue>();
    for (int round = 0; round < kMaxRounds && !queue.arranging && !queue.dirty.empty(); ++round) {
        // Taking the list out first lets marks made during this round gather for the next one.
        for (const Ref<Object>& root : std::exchange(queue.dirty, {})) {
            if (!root || !root->IsActive()) continue;
            // It may have joined a group since it was marked.
            LayoutGroup::Holding(*root) ? MarkDirty(*root) : Rebuild(*root, Reach::LinkedLayouts);
        }
    }
}

LayoutSize Layout::Measure(const Object& object, Axis axis) {
    using Rank = LayoutSource::Rank;
    using Bid = std::pair<Rank, float>;
    // Pairs compare by rank, then by value. If a group prefers 300 and an override prefers 0, the
    // override's 0 holds; a group minimum of 120 then drops to 0 as well, so the object folds to
    // nothing.
    Bid min{Rank::Content, 0}, preferred = min, flexible = min;
    ForEachRunning<LayoutSource>(object, [&](const LayoutSource& source) {
        const auto raise = [&source](Bid& best, float value) {
            if (value >= 0) best = std::max(best, Bid{source.LayoutRank(), value});
        };
        const LayoutSize size = source.Measure(axis);
        raise(min, size.min);
        raise(preferred, size.preferred);
        raise(flexible, size.flexible);
    });
    // A preferred size that outranks the minimum holds even below it: that is how a list is folded shut.
    if (preferred.first > min.first) min.second = std::min(min.second, preferred.second);
    return {min.second, std::max(min.second, preferred.second), flexible.second};
}

void LayoutElement::SetIgnored(bool ignored) {
    if (std::exchange(_ignored, ignored) != ignored) MarkWithParent();
}

void LayoutElement::Change(Vec2& field, Vec2 value) {
    if (std::exchange(field, value) != value) Layout::MarkDirty(Owner());
}

void LayoutElement::MarkWithParent() const {
    Layout::MarkDirty(Owner());
    Object* parent = Owner().Parent();
    // An object that has just become ignored is no longer held, so the climb from it stops short
    // of the parent, which still has to close the gap.
    if (parent && FindRunning<LayoutGroup>(*parent)) Layout::MarkDirty(*parent);
}

void ContentFitter::FitSelf(Axis axis) {
    if (_fit == (axis == kHorizontal ? Fit::Height : Fit::Width)) return;
    Box().SetSize(axis, Layout::Measure(Owner(), axis).preferred);
}

}  // namespace Engine
