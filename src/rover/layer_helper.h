#pragma once

namespace Engine {
class Object;
}

/// What an object is, told by its own layer.
namespace LayerHelper {

bool IsRoverAndHero(const Engine::Object& object);
bool IsTerrain(const Engine::Object& object);
bool IsTerrainOrFluid(const Engine::Object& object);
bool IsFluid(const Engine::Object& object);
/// An intact part's body, which leaves out tyres and tracks.
bool IsPhysicPart(const Engine::Object& object);
bool IsDisabledOrBrokenPart(const Engine::Object& object);
bool IsTrackDecor(const Engine::Object& object);
bool IsDeathTrigger(const Engine::Object& object);

void ChangeLayerRecursive(Engine::Object& object, int layer);

/// Tells the physics which layers never meet. The first part template of a run does this.
void ApplyLayerMatrix();

}  // namespace LayerHelper
