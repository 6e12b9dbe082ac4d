#pragma once

#include "engine/draw/particle_system.h"
#include "engine/ui/ui_rect.h"
#include "ui/fx/hexagon_shapes.h"

namespace Quarn::UI {

/// A backdrop in which clusters of hexagons glow up and fade, one after another, for as long as it is enabled.
class HexagonParticleControllerUI final : public Engine::UiComponent {
public:
    /// Covers `box`, and cuts the hexagons off at its edges.
    static HexagonParticleControllerUI& Create(Engine::UiRect& box, Engine::Color color);

    /// The system draws one cell with each particle, in local space around the middle of this rectangle.
    explicit HexagonParticleControllerUI(Engine::ParticleSystem& system) : _particleSystem(system) {}

    /// Starts a new cycle on a new noise map.
    void GenerateNoise();
    /// A random one of the system's lifetimes.
    float ParticleStartLifeTime() const;
    /// How many rows and columns cover the rectangle.
    HexagonCell GridSize() const;
    Engine::Vec2 GetPositionByIndex(HexagonCell cell) const;

    Engine::Vec2 ParticleSize{76, 86};
    /// Between neighbours. Rows overlap.
    Engine::Vec2 Space{8, -14};
    float NoiseCutValue = 0.7f;
    /// How many shapes are already glowing at the start; the upper bound is excluded.
    int PrewarmParticleCountLower = 2;
    int PrewarmParticleCountUpper = 4;
    float ShapeWaveTime = 0.35f;
    float TimeBetweenShapesSpawnLower = 0;
    float TimeBetweenShapesSpawnUpper = 1.5f;
    float NoiseScale = 3.3f;
    int Octaves = 2;
    float Persistance = 0.5f;
    float Lacunarity = 2;

private:
    struct Turn {
        HexagonShapeParticleUI shape;
        float gapAfter;
    };

    void OnEnable() override;
    void OnDisable() override { _nextCycle.Clear(); }
    std::vector<HexagonShapeParticleUI> GetGeneratedShapes() const;
    void Prewarm();
    void EmitWave(const HexagonShapeParticleUI& shape, int wave, float lifetime);
    Engine::Routine DrawShape(HexagonShapeParticleUI shape);
    Engine::Routine DrawInTurn(std::vector<Turn> turns);

    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Subscriptions _nextCycle;
};

}  // namespace Quarn::UI
