/*
 * Writes the sprite's atlas rectangle into the renderer's material once, at start.
 */
#include "world/effects/custom_shader_uv_setup.h"

#include "core/tools/graphics_ext.h"
#include "engine/draw/sprite_renderer.h"

void CustomShaderUVSetup::OnStart() {
    if (_sr) _sr->EditMaterial().Set("_SpriteUV", Quarn::GraphicsExt::GetAtlasedUV(_sr->GetSprite()));
}
