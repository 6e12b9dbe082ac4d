#include "world/track/pointer_looks.h"

#include "core/presets/sorting_presets.h"
#include "world/layout/planet_look.h"
#include "world/layout/track_sprites.h"

using namespace Engine;
using Quarn::Presets::SortingPresets::kTrack;

namespace Quarn::Track {
namespace {

/// Above the platforms.
constexpr int kOrder = 20;

}  // namespace

GroundedTrackPointer& AddBestMileagePointer(Object& parent) {
    Object& pointer = AddHidden(parent, "BestMileagePointer");
    AddSprite(pointer, "track/record_arrow", {0, 1.6f}, kTrack, kOrder);
    AddSprite(pointer, "track/record_star", {0, 3.4f}, kTrack, kOrder);
    return pointer.Add<GroundedTrackPointer>(TrackPointer::Visuals(), true);
}

GroundedTrackPointer& AddLastFailPointer(Object& parent) {
    Object& pointer = AddHidden(parent, "LastFailPointer");
    TrackPointer::Visuals visuals;
    for (const auto& [biome, planet] : kPlanetOfBiome) {
        Object& visual = AddHidden(pointer, EnumName(biome));
        AddSprite(visual, "track/wreck", {0, -0.2f}, kTrack, kOrder);
        AddSprite(visual, DecalOf(planet), {0.1f, -0.16f}, kTrack, kOrder + 1).Owner().SetLocalScale(0.6f);
        visuals[biome] = visual;
    }
    return pointer.Add<GroundedTrackPointer>(std::move(visuals), false);
}

}  // namespace Quarn::Track
