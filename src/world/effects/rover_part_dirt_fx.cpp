/*
 * Keeps two mask textures for a part, one that the fluid camera draws into and one that a blit
 * derives from it, and passes them with the other stain values to the main sprite's material.
 * ClearDirty prepares the masks on enable, SetRenderEnabled starts and stops the drawing, and
 * Release undoes the setup. Values go through SetStain, which holds them back until Stain marks
 * the part as dirty, so a clean part does not get a material of its own from them. Frost and acid
 * reach the same material, frost by the time passed since the start and acid by hits.
 */
#include "world/effects/rover_part_dirt_fx.h"

#include <algorithm>

#include "core/tools/graphics_ext.h"
#include "core/tools/vosk_debug.h"
#include "data/progress/current_biome.h"
#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/temporary_textures.h"
#include "engine/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

using namespace Engine;

namespace Quarn::FX {
namespace {

constexpr auto kMaskFormat = Texture::Format::SingleChannel;
constexpr float kFullTurn = 360;

struct SharedClearCamera {
    Ref<Camera> camera;
};

/// Where a point of the world lies on the sprite's picture, as fractions from its lower left corner.
Vec2 FractionOnSprite(const SpriteRenderer& sprite, Vec2 world) {
    // The size is kept above zero so that an empty picture does not divide by zero. A flipped
    // sprite mirrors the result, so 0.25 from the left becomes 0.75. Points outside the picture
    // give fractions outside 0 to 1.
    const Rect area = sprite.ShapeBounds();
    Vec2 fraction = (sprite.Owner().InverseTransformPoint(world) - area.min) / glm::max(area.Size(), Vec2(1e-6f));
    if (sprite.FlipX()) fraction.x = 1 - fraction.x;
    if (sprite.FlipY()) fraction.y = 1 - fraction.y;
    return fraction;
}

}  // namespace

RoverPartDirtFX::RoverPartDirtFX(Physics::RoverPhysicsElement& element, Camera& fluidCamera, SpriteRenderer& mainSprite,
                                 Material blitMaterial)
    : BasePartFX(element), _fluidCamera(fluidCamera), _mainSprite(mainSprite), _blitMaterial(std::move(blitMaterial)) {}

Camera& RoverPartDirtFX::ClearCamera() {
    Ref<Camera>& shared = PerRun<SharedClearCamera>().camera;
    // One camera serves all parts of the run. Its object is inactive and the camera disabled, so
    // it works only when Render is called on it.
    if (!shared) {
        Object& holder = Object::Create("DirtyClearCamera");
        holder.KeepAcrossScenes();
        holder.SetActive(false);
        Camera& camera = holder.Add<Camera>();
        camera.SetLayerMask(0);
        camera.SetBackground(Color::Black());
        camera.SetEnabled(false);
        shared = camera;
    }
    return *shared;
}

void RoverPartDirtFX::OnEnable() {
    VoskDebug::Log("dirty fx on enable");
    ClearDirty();
}

void RoverPartDirtFX::ClearDirty() {
    VoskDebug::Log("清理污渍");
    // Gives back the masks of an earlier enable first, so that they are not lost when new ones are
    // fetched below.
    Release();
    if (!_fluidCamera) return;
    _fluidCamera->SetEnabled(false);
    if (!_mainSprite || !TemporaryTextures::CanDrawInto(kMaskFormat)) return;

    // The mask has the sprite's own resolution over what the renderer draws of it.
    const Sprite& sprite = _mainSprite->GetSprite();
    // A renderer with its own size stretches the picture: a 128 by 64 pixel sprite drawn at twice
    // its size gets a 256 by 128 mask.
    const Vec2 stretch =
        _mainSprite->HasOwnSize() ? _mainSprite->Size() / glm::max(sprite.Bounds().Size(), Vec2(1e-6f)) : Vec2(1);
    const Vec2 pixels = sprite.Size() * stretch;
    const Pixels size(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    _fluidRT = TemporaryTextures::Get(size, kMaskFormat);
    _complexFluidRT = TemporaryTextures::Get(size, kMaskFormat);
    if (!_fluidRT) return;

    // Both masks are blackened here because the fluid camera clears nothing itself and would draw
    // on top of whatever the textures held.
    Camera& clear = ClearCamera();
    if (_complexFluidRT) {
        clear.SetTarget(_complexFluidRT);
        clear.Render();
    }
    clear.SetTarget(_fluidRT);
    clear.Render();
    // The camera is shared, so it must not go on pointing at this part's texture.
    clear.SetTarget({});

    // Without a background what it draws builds up, so the stain stays where the fluid has been. The camera sits on
    // the sprite's middle and sees just what the renderer draws of it, at the part's own scale, so that each texel of
    // the mask lies on the part where the shader reads it.
    Camera& camera = *_fluidCamera;
    Object& holder = camera.Owner();
    holder.SetLocalPosition(Vec3(_mainSprite->ShapeBounds().Centre(), holder.LocalPosition().z));
    holder.SetLocalAngle(0);
    camera.SetBackground(std::nullopt);
    camera.SetAspect(pixels.x / pixels.y);
    // The size is half the height that the camera sees. With 128 pixels at 100 per unit and a
    // scale of 1 that is 0.64. The absolute value keeps it positive for a part mirrored by a
    // negative scale.
    camera.SetSize(pixels.y / (2 * sprite.PixelsPerUnit()) * std::abs(_mainSprite->Owner().WorldScale().y));
    camera.SetTarget(_fluidRT);
    holder.SetActive(true);

    SetStain("_FluidTex", _fluidRT);
    SetStain("_ComplexFluidTex", _complexFluidRT);
    SetStain("_FluidMask", 1.0f);
    if (_mainSprite->FlipX() || _mainSprite->FlipY()) {
        SetStain("_FluidFlip", Vec4(_mainSprite->FlipX(), _mainSprite->FlipY(), 0, 0));
    }
}

void RoverPartDirtFX::OnStart() {
    // Both clocks start equal and only the second advances, so their difference is the time that
    // this component has been updated.
    _spawnTime = _currTime = Time::Real();
    if (!_mainSprite) return;
    SetStain("_TexelHeight", texelHeight);
    UpdateSpriteUV(_mainSprite->GetSprite());
    // Ice sets no fluid colours and only switches on the frost that OnUpdate grows. Planets not
    // listed keep the shader's own look.
    switch (Data::CurrentBiome()) {
        case BiomeType::Terra: SetLook(kSwamp, true); break;
        case BiomeType::Sand: SetLook(kQuicksand, false); break;
        case BiomeType::Ice: _isFrozenActive = true; break;
        case BiomeType::Acid: SetLook(kAcid, true); break;
        default: break;
    }
}

void RoverPartDirtFX::SetLook(const Colours& colours, bool withAcidRotations) {
    const auto vector = [](Color colour) { return Vec4(colour.r, colour.g, colour.b, colour.a); };
    SetStain("_FluidColor", vector(colours.fill));
    SetStain("_FluidColorOutline", vector(colours.outline));
    SetStain("_FrozenPower", 0.0f);
    if (!withAcidRotations) return;
    // Three random angles make the pattern differ from part to part.
    RandomSource& random = CosmeticRandom();
    const float a = random.Range(0.0f, kFullTurn);
    const float b = random.Range(0.0f, kFullTurn);
    const float c = random.Range(0.0f, kFullTurn);
    SetStain("_AcidRotations", Vec4(a, b, c, 0));
}

void RoverPartDirtFX::OnUpdate() {
    _currTime += Time::Delta();
    if (!_isFrozenActive || !_mainSprite) return;
    // Every part of a rover starts together, so their frost is the same and their materials stay shared.
    const auto power = static_cast<float>(std::clamp((_currTime - _spawnTime) / kFrostTime, 0.0, 1.0));
    _mainSprite->EditMaterial().Set("_FrozenPower", power);
    for (const Ref<SpriteRenderer>& glass : _glass) {
        if (glass) glass->EditMaterial().Set("_FrozenPower", power);
    }
}

void RoverPartDirtFX::SetRenderEnabled(bool isEnabled) {
    if (!_fluidCamera || !TemporaryTextures::CanDrawInto(kMaskFormat)) return;
    // Stopping leaves the masks alone, so the stain drawn so far stays visible.
    if (!isEnabled) {
        _drawing.Clear();
        _fluidCamera->SetEnabled(false);
        return;
    }
    // A camera without its texture would draw onto the screen.
    if (!_fluidRT || _fluidCamera->Target() != _fluidRT) return;
    Stain();
    // Cleared before subscribing, so that enabling twice in a row does not run the blit twice for
    // each picture.
    _drawing.Clear();
    _drawing += _fluidCamera->Rendered.Subscribe([this] { Blit(); });
    _fluidCamera->SetEnabled(true);
}

void RoverPartDirtFX::Blit() {
    if (_fluidRT && _complexFluidRT) _complexFluidRT.CopyFrom(_fluidRT, _blitMaterial);
}

void RoverPartDirtFX::UpdateSpriteUV(const Sprite& sprite) {
    // The rectangle places the mask on the main sprite, so that of another picture of the part would misplace it.
    if (!sprite || (_mainSprite && _mainSprite->GetSprite() != sprite)) return;
    SetStain("_SpriteUV", GraphicsExt::GetAtlasedUV(sprite));
}

void RoverPartDirtFX::AcidPart(float x, float y, float speed) {
    if (!_mainSprite) return;
    const Material& material = _mainSprite->GetMaterial();
    if (!material.Find("_AcidPower") || !material.Find("_HitPos")) return;
    // Hits add up: one at speed 3 adds 0.2, so five of them reach the limit of 1.
    const float power = std::clamp(material.GetFloat("_AcidPower") + speed / kAcidFullSpeed, 0.0f, 1.0f);
    const Vec2 hit(x, y);
    // The same hit is stored twice: in the part's own space, where it moves along with the part,
    // and below as a fraction of the main sprite's picture.
    const Vec2 local = Owner().InverseTransformPoint(hit);
    Stain();
    SetStain("_AcidPower", power);
    SetStain("_HitPos", Vec4(local, 0, 0));
    SetStain("_HitUV", Vec4(FractionOnSprite(*_mainSprite, hit), 0, 0));
}

void RoverPartDirtFX::SetStain(const std::string& name, Material::Value value) {
    // The material has to get its copy before the next line moves the value into the store.
    if (_isStained && _mainSprite) _mainSprite->EditMaterial().Set(name, value);
    _stain[name] = std::move(value);
}

void RoverPartDirtFX::Stain() {
    // Only the first call copies the stored values over; from then on SetStain writes to the
    // material directly. Nothing resets the flag, so a part stays stained even after its masks are
    // cleared.
    if (std::exchange(_isStained, true) || !_mainSprite) return;
    Material& material = _mainSprite->EditMaterial();
    for (const auto& [name, value] : _stain) material.Set(name, value);
}

void RoverPartDirtFX::OnDisable() {
    VoskDebug::Log("dirty fx on disable");
    if (_fluidCamera) _fluidCamera->Owner().SetActive(false);
    Release();
}

void RoverPartDirtFX::OnDestroy() {
    Release();
}

void RoverPartDirtFX::Release() {
    // The camera lets go of its target before the textures are returned, or it could draw into one
    // that has been handed to someone else. The material gets empty textures for the same reason.
    _drawing.Clear();
    if (_fluidCamera) {
        _fluidCamera->SetEnabled(false);
        _fluidCamera->SetTarget({});
    }
    if (_mainSprite && (_fluidRT || _complexFluidRT)) {
        SetStain("_FluidTex", Texture());
        SetStain("_ComplexFluidTex", Texture());
        SetStain("_FluidMask", 0.0f);
    }
    TemporaryTextures::Release(_fluidRT);
    TemporaryTextures::Release(_complexFluidRT);
}

}  // namespace Quarn::FX
