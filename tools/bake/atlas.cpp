/*
 * Arranges drawings on texture pages and paints the pages. Pack gives repeating and oversized
 * drawings their own page, then has FillPage place the others, tallest first, until none is
 * waiting. Pages only point to their drawings, so the vector given to Pack must outlive them
 * unchanged, through Compose too.
 */
#include "atlas.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace Bake {
namespace {

using namespace Engine;

/// Drawings lie in whole blocks of this many pixels, which become one texel in the smallest mipmap.
constexpr int kBlock = 8;
constexpr int kPadding = kBlock / 2;
constexpr Pixels kPageBlocks{2048 / kBlock, 4096 / kBlock};

// Rounds up after adding the padding on both sides: 100 pixels give (100 + 8 + 7) / 8 = 14 blocks,
// or 112 pixels.
Pixels BlocksFor(const Drawing& drawing) {
    return (drawing.picture.size + 2 * kPadding + kBlock - 1) / kBlock;
}

/// The height in blocks to which each column of a page is taken.
class Skyline {
public:
    /// Takes the lowest place that fits.
    std::optional<Pixels> Take(Pixels blocks) {
        // Starting at the page's full height means that if no column range is lower, the check
        // below fails. The strict comparison keeps the leftmost of equally low places.
        Pixels best(0, kPageBlocks.y);
        for (int x = 0; x + blocks.x <= kPageBlocks.x; ++x) {
            const int y = *std::max_element(_heights.begin() + x, _heights.begin() + x + blocks.x);
            if (y < best.y) best = {x, y};
        }
        if (best.y + blocks.y > kPageBlocks.y) return std::nullopt;
        // Raises all the columns to the new top, so any gap left under the drawing is not used
        // again.
        std::fill_n(_heights.begin() + best.x, blocks.x, best.y + blocks.y);
        return best;
    }

private:
    std::vector<int> _heights = std::vector<int>(kPageBlocks.x);
};

/// Fills one page, and leaves in `waiting` what did not fit.
Page FillPage(std::vector<const Drawing*>& waiting) {
    Page page{.padding = kPadding};
    Skyline skyline;
    // The exchange empties `waiting` first, so the loop can refill it in the same order. Each
    // drawing here fits an empty page, so every call places at least one and Pack's loop ends.
    for (const Drawing* drawing : std::exchange(waiting, {})) {
        if (const auto place = skyline.Take(BlocksFor(*drawing))) {
            page.entries.push_back({drawing, *place * kBlock + kPadding});
            page.size = glm::max(page.size, (*place + BlocksFor(*drawing)) * kBlock);
        } else {
            waiting.push_back(drawing);
        }
    }
    return page;
}

}  // namespace

Picture Page::Compose() const {
    if (padding == 0) return entries.front().drawing->picture;
    Picture page(size);
    for (const auto& [drawing, corner] : entries) {
        const Picture& picture = drawing->picture;
        // The edge also fills the slack of the last block. At 100 pixels, x runs from -4 to 107,
        // and the clamp turns it into 0 to 99.
        const Pixels end = BlocksFor(*drawing) * kBlock - padding;
        for (int y = -padding; y < end.y; ++y) {
            for (int x = -padding; x < end.x; ++x) {
                const Pixels source = glm::clamp(Pixels(x, y), Pixels(0), picture.size - 1);
                std::memcpy(&page.bytes[page.Offset(corner + Pixels(x, y))], &picture.bytes[picture.Offset(source)], 4);
            }
        }
    }
    return page;
}

std::vector<Page> Pack(const std::vector<Drawing>& drawings) {
    std::vector<Page> pages;
    std::vector<const Drawing*> waiting;
    for (const Drawing& drawing : drawings) {
        // True if either side exceeds a page with its padding: 2040 pixels of width still fit in
        // 256 blocks, 2048 need 257.
        if (drawing.repeatingAxes > 0 || glm::min(BlocksFor(drawing), kPageBlocks) != BlocksFor(drawing)) {
            pages.push_back(
                {.size = drawing.picture.size, .entries = {{&drawing, {}}}, .repeatingAxes = drawing.repeatingAxes});
        } else {
            waiting.push_back(&drawing);
        }
    }
    // Stable, so drawings of equal height keep the order they came in and the pages come out the
    // same each time.
    std::ranges::stable_sort(waiting, std::greater(), [](const Drawing* drawing) { return drawing->picture.size.y; });
    while (!waiting.empty()) pages.push_back(FillPage(waiting));
    return pages;
}

}  // namespace Bake
