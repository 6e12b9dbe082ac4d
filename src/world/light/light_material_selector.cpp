/*
 * Asks for the time of day only on enable, so a biome changed while it is on shows after the next
 * enable.
 */
#include "world/light/light_material_selector.h"

#include "engine/draw/renderer.h"
#include "world/light/light_controller.h"

void LightMaterialSelector::OnEnable() {
    if (targetRender) targetRender->SetMaterial(LightController::IsDay() ? spriteUnlitMaterial : spriteLitMaterial);
}
