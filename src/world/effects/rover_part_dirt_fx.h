#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "engine/draw/material.h"
#include "rover/ports.h"
#include "world/effects/base_part_fx.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace Quarn::FX {

/// Stains a part with the fluids that it drives through. While the part is in a fluid, a camera on its main sprite
/// draws what fluid covers it into a mask that only grows; the blit material turns that mask into the soft stain
/// that the part's shader colours by the planet. On ice planets frost grows over the part within three minutes, and
/// acid eats the part around where it went in.
///
/// A part that is still clean keeps the material that it shares with the others, so that they are drawn together: the
/// stain's values reach its material only with its first fluid or acid.
class RoverPartDirtFX : public BasePartFX, public IPartDirt {
public:
    struct Colours {
        Engine::Color fill;
        Engine::Color outline;
    };
    static constexpr Colours kSwamp{{64 / 255.0f, 56 / 255.0f, 24 / 255.0f, 1},
                                    {40 / 255.0f, 40 / 255.0f, 15 / 255.0f, 1}};
    static constexpr Colours kQuicksand{{67 / 255.0f, 46 / 255.0f, 8 / 255.0f, 1},
                                        {101 / 255.0f, 66 / 255.0f, 10 / 255.0f, 1}};
    static constexpr Colours kAcid{{83 / 255.0f, 123 / 255.0f, 6 / 255.0f, 1}, {41 / 255.0f, 60 / 255.0f, 0, 1}};
    /// Seconds until the frost covers the part.
    static constexpr float kFrostTime = 180;
    /// The speed at which one hit burns the part through, in metres a second.
    static constexpr float kAcidFullSpeed = 15;

    /// `fluidCamera` is on a child of the main sprite's object; `blitMaterial` turns the drawn mask into the stain.
    RoverPartDirtFX(Physics::RoverPhysicsElement& element, Engine::Camera& fluidCamera,
                    Engine::SpriteRenderer& mainSprite, Engine::Material blitMaterial);

    /// The part's glass, which frost covers over along with the main sprite: clear, it would show the world behind
    /// through a rover that is otherwise white with frost.
    void SetGlass(std::vector<Engine::Ref<Engine::SpriteRenderer>> glass) { _glass = std::move(glass); }

    void SetRenderEnabled(bool isEnabled) override;
    void UpdateSpriteUV(const Engine::Sprite& sprite) override;
    void AcidPart(float x, float y, float speed) override;

    /// The mask as drawn, and as the blit leaves it; empty while there are none.
    const Engine::Texture& FluidTexture() const { return _fluidRT; }
    const Engine::Texture& ComplexFluidTexture() const { return _complexFluidRT; }
    bool IsFrozenActive() const { return _isFrozenActive; }
    /// Whether the stain's values are on the part's material.
    bool IsStained() const { return _isStained; }
    const Engine::Camera* FluidCamera() const { return _fluidCamera.Get(); }
    const Engine::SpriteRenderer* MainSprite() const { return _mainSprite.Get(); }

    /// Made on first use, and kept for the run; it draws nothing and clears to black.
    static Engine::Camera& ClearCamera();

    float texelHeight = 0.04f;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ClearDirty();
    void Release();
    void Blit();
    /// Keeps a value of the stain, and gives it to the material once the part is stained.
    void SetStain(const std::string& name, Engine::Material::Value value);
    void Stain();
    void SetLook(const Colours& colours, bool withAcidRotations);

    Engine::Ref<Engine::Camera> _fluidCamera;
    Engine::Ref<Engine::SpriteRenderer> _mainSprite;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _glass;
    Engine::Material _blitMaterial;
    Engine::Texture _fluidRT;
    Engine::Texture _complexFluidRT;
    Engine::OrderedMap<std::string, Engine::Material::Value> _stain;
    bool _isStained = false;
    double _spawnTime = 0;
    double _currTime = 0;
    bool _isFrozenActive = false;
    Engine::Subscriptions _drawing;
};

}  // namespace Quarn::FX
