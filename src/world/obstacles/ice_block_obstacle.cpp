/*
 * Renders what lies behind a block with a second camera and hands the result to the block's
 * material as a texture. OnAttach sets the material and layer and makes the camera, still
 * disabled. OnStart fits that camera to the picture once, and OnLateUpdate then switches it on or
 * off.
 */
#include "world/obstacles/ice_block_obstacle.h"

#include "core/presets/layer_presets.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/layer_mask.h"
#include "world/camera/background_parallax.h"
#include "world/effects/custom_shader_uv_setup.h"

using namespace Engine;
using Quarn::Presets::LayerPresets::TransparentFX;

namespace Quarn::GameObstacles {
namespace {

constexpr Pixels kTextureSize{512, 512};
constexpr float kCameraDepth = -5;
constexpr float kRefraction = 0.05f;

}  // namespace

IceBlockObstacle::IceBlockObstacle(SpriteRenderer& picture) : _sr(picture) {}

void IceBlockObstacle::OnAttach() {
    _sr->Owner().SetLayer(TransparentFX);
    _sr->SetMaterial(Material("ice_block"));
    Owner().Add<CustomShaderUVSetup>(*_sr);
    _camera = Owner().AddChild("IceCamera").Add<Camera>();
    _camera->SetEnabled(false);
    // The picture itself lies on TransparentFX, so without this exclusion the camera would film
    // the ice that shows its own output.
    _camera->SetLayerMask(~MaskOf(
        {TransparentFX, Presets::LayerPresets::FluidMask, CameraManagment::Parallax::BackgroundParallax::kLayer}));
}

void IceBlockObstacle::OnStart() {
    const Sprite& sprite = _sr->GetSprite();
    const Vec2 scale(_sr->Owner().LocalScale());
    const Vec2 pixels = sprite.Size() * scale;
    _camera->Owner().SetPosition(Vec3(_sr->Bounds().Centre(), kCameraDepth));
    _camera->SetAspect(pixels.x / pixels.y);
    // Half the picture's height in world units: 300 scaled pixels at 100 per unit give 1.5.
    _camera->SetSize(pixels.y / (2 * sprite.PixelsPerUnit()));
    _camera->SetTarget(Texture(kTextureSize));

    // Dividing by the scale keeps the bend from growing with a stretched block: a scale.y of 2
    // gives an offset of 0.025.
    _sr->EditMaterial()
        .Set("_CameraTex", _camera->Target())
        .Set("_VerticalOffset", kRefraction / scale.y)
        .Set("_Flip2", Vec4(_sr->FlipX(), _sr->FlipY(), 0, 0));
}

void IceBlockObstacle::OnLateUpdate() {
    // Its picture costs a pass over the scene, so it is taken only while the block is in view.
    const Camera* view = Camera::Main();
    _camera->SetEnabled(view && view->VisibleArea().Overlaps(_sr->Bounds()));
}

}  // namespace Quarn::GameObstacles
