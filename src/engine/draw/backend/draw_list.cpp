/*
 * Chooses the batch for each new shape, searching back from the newest so that shapes of one style
 * share a batch without changing what covers what.
 */
#include "engine/draw/backend/draw_list.h"

#include <algorithm>

namespace Engine {
namespace {

// These two bound the work of placing one shape.
constexpr std::size_t kMostBatchesPassed = 12;
constexpr std::size_t kMostRectangles = 128;

bool Overlaps(const Batch& batch, const Rect& bounds) {
    // The box around all rules out most batches cheaply.
    return batch.bounds.Overlaps(bounds) && std::any_of(batch.covered.rbegin(), batch.covered.rend(),
                                                        [&](const Rect& rect) { return rect.Overlaps(bounds); });
}

// At 128 rectangles, neighbours merge into 64 before the new one is added. Merged ones may cover
// gaps, which can cost a batch but never hides an overlap.
void Cover(Batch& batch, const Rect& bounds) {
    auto& covered = batch.covered;
    if (covered.size() == kMostRectangles) {
        // Shapes that follow each other tend to lie together, so pairing them loses little.
        for (std::size_t i = 0; i < kMostRectangles / 2; ++i) covered[i] = covered[2 * i].Union(covered[2 * i + 1]);
        covered.resize(kMostRectangles / 2);
    }
    covered.push_back(bounds);
    batch.bounds = batch.bounds.Union(bounds);
}

}  // namespace

Batch& DrawList::BatchFor(DrawStyle style, const Rect& bounds) {
    for (std::size_t passed = 0; passed < std::min(batches.size(), kMostBatchesPassed); ++passed) {
        Batch& batch = batches[batches.size() - 1 - passed];
        if (batch.style == style) {
            Cover(batch, bounds);
            return batch;
        }
        // Joining an older batch would draw the shape beneath this one.
        if (Overlaps(batch, bounds)) break;
    }
    // The reference lasts only until another batch is added.
    return batches.emplace_back(Batch{.style = std::move(style), .covered = {bounds}, .bounds = bounds});
}

}  // namespace Engine
