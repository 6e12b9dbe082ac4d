#include "world/layout/ground_fill.h"

#include <algorithm>

#include "engine/draw/roster.h"

using namespace Engine;

namespace Quarn::Track {

std::optional<float> GroundFill::HidesBelow(float left, float right) {
    std::vector<const Chunk*> seen;
    for (const GroundFill* fill : Roster<GroundFill>::Members()) {
        for (const Chunk& chunk : fill->_chunks) {
            if (chunk.right < left || chunk.left > right) continue;
            if (chunk.renderer && chunk.renderer->IsRunning()) seen.push_back(&chunk);
        }
    }
    std::ranges::sort(seen, {}, &Chunk::left);
    // The chunks of a piece meet edge to edge, and a gap between them or between pieces is a pit.
    float filledTo = left;
    std::optional<float> lowest;
    for (const Chunk* chunk : seen) {
        if (chunk->left > filledTo) break;
        filledTo = std::max(filledTo, chunk->right);
        lowest = std::min(lowest.value_or(chunk->lowestFace), chunk->lowestFace);
    }
    if (filledTo < right) return std::nullopt;
    return lowest;
}

void GroundFill::OnEnable() {
    Roster<GroundFill>::Join(*this);
}

void GroundFill::OnDisable() {
    Roster<GroundFill>::Leave(*this);
}

}  // namespace Quarn::Track
