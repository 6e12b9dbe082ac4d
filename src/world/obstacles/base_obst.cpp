/*
 * Chooses between the lit and unlit material by the light controller's day test and gives it to
 * the registered sprites, again at each enable.
 */
#include "world/obstacles/base_obst.h"

#include "engine/draw/sprite_renderer.h"
#include "world/light/light_controller.h"

namespace Quarn::GameObstacles {

void LightableObst::SwitchMainMaterialByLight() {
    for (const auto& renderer : _targetRenderers) renderer->SetMaterial(MaterialByLight());
}

const Engine::Material& LightableObst::MaterialByLight() const {
    return LightController::IsDay() ? spriteUnlitMaterial : spriteLitMaterial;
}

}  // namespace Quarn::GameObstacles
