/*
 * Sorts objects by their physics layer and switches off the collisions between layers that must
 * not meet. The predicates test an object's layer against one layer or a mask, and
 * ApplyLayerMatrix hands pairs of masks to KeepApart. The rover's mask serves both uses, so a
 * layer added to it changes the answers and the collisions alike.
 */
#include "rover/layer_helper.h"

#include "core/presets/layer_presets.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace LayerHelper {

using namespace Engine;
using namespace Quarn::Presets::LayerPresets;

namespace {

constexpr int kLayerCount = 32;
constexpr LayerMask kRunningGear = MaskOf({RoverPhysicWheels, RoverPhysicWheelElements, RoverPhysicTracks});
constexpr LayerMask kRover = kRunningGear | MaskOf({RoverPhysicParts});

// Only ever switches collisions off, for each layer of one mask against each of the other. Where
// the masks overlap, a layer also stops meeting itself.
void KeepApart(LayerMask some, LayerMask others) {
    for (int first = 0; first < kLayerCount; ++first) {
        for (int second = 0; second < kLayerCount; ++second) {
            if (HasLayer(some, first) && HasLayer(others, second)) Physics::SetLayersCollide(first, second, false);
        }
    }
}

}  // namespace

// One of these layers is enough: the object is either of the rover or the hero.
bool IsRoverAndHero(const Object& object) {
    return HasLayer(kRover | MaskOf({Hero}), object.Layer());
}

bool IsTerrain(const Object& object) {
    return HasLayer(MaskOf({TerrainGrass, TerrainDirt, TerrainDust}), object.Layer());
}

bool IsTerrainOrFluid(const Object& object) {
    return IsTerrain(object) || IsFluid(object);
}

bool IsFluid(const Object& object) {
    return object.Layer() == Water;
}

bool IsPhysicPart(const Object& object) {
    return object.Layer() == RoverPhysicParts;
}

bool IsDisabledOrBrokenPart(const Object& object) {
    return HasLayer(MaskOf({BrokenRoverPhysicParts, DisabledRoverPhysicParts}), object.Layer());
}

bool IsTrackDecor(const Object& object) {
    return object.Layer() == TrackDecor;
}

bool IsDeathTrigger(const Object& object) {
    return object.Layer() == DeathTrigger;
}

void ChangeLayerRecursive(Object& object, int layer) {
    object.SetLayerOfSubtree(layer);
}

void ApplyLayerMatrix() {
    // Tyres in neighbouring cells touch, and would brake each other.
    KeepApart(kRunningGear | MaskOf({Hero}), kRover);
    // Or the splinters of any part ahead of the seat would end the race.
    KeepApart(MaskOf({Hero}), MaskOf({BrokenRoverPhysicParts}));
    // Both layers are in the second mask too, so they meet neither each other nor themselves.
    KeepApart(MaskOf({RoverModelElement, RoverShadowElement}), kAllLayers);
}

}  // namespace LayerHelper
