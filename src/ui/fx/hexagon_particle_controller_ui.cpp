/*
 * Keeps a rectangle alive with hexagon clusters that light up wave by wave. Enabling emits a few
 * clusters at once, then starts a cycle: a fresh noise map is cut into shapes, each followed by a
 * random pause, and routines emit their waves. A timer as long as the cycle starts the next one,
 * so the loop feeds itself until disabling clears `_nextCycle`.
 */
#include "ui/fx/hexagon_particle_controller_ui.h"

#include <algorithm>

#include "core/time/timer_manager.h"
#include "engine/base/random.h"
#include "engine/ui/masks.h"
#include "engine/ui/ui_particles.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

/// What a map without shapes lasts.
constexpr float kShortestCycle = 0.25f;

}  // namespace

HexagonParticleControllerUI& HexagonParticleControllerUI::Create(UiRect& box, Color color) {
    const ParticleSettings cells{.sprites = {Sprite::Find("ui/kit/hexagon")},
                                 .lifetime = {2.5f, 3.5f},
                                 .speed = 0,
                                 .size = 90,
                                 .color = color,
                                 .alphaOverLife = Curve::Smooth({{0, 0}, {0.25f, 1}, {1, 0}})};
    box.Owner().GetOrAdd<RectMask>();
    Object& grid = UiRect::Create("Hexagons", &box.Owner()).Stretch().Owner();
    return grid.Add<HexagonParticleControllerUI>(grid.Add<UiParticles>(cells).System());
}

float HexagonParticleControllerUI::ParticleStartLifeTime() const {
    const Between lifetime = _particleSystem->settings.lifetime;
    return CosmeticRandom().Range(lifetime.min, lifetime.max);
}

// The step is cell plus gap, (84, 72) by default. A box of 840 by 720 gives 878 / 84 = 10.5 and
// 763 / 72 = 10.6, so 11 columns and 11 rows. The bound of 0 keeps a negative box from giving
// negative counts.
HexagonCell HexagonParticleControllerUI::GridSize() const {
    const Vec2 cells = glm::max((Box().Size() + ParticleSize / 2.0f) / (ParticleSize + Space), Vec2(0));
    return {CeilToInt(cells.y), CeilToInt(cells.x)};
}

// Cell (0, 0) sits on the top left corner. Row 1, column 2 lies 2.5 * 84 = 210 to the right of it
// and 72 below.
Vec2 HexagonParticleControllerUI::GetPositionByIndex(HexagonCell cell) const {
    const Vec2 steps(static_cast<float>(cell.column) + (cell.row % 2 == 1 ? 0.5f : 0), -cell.row);
    return Box().Size() * Vec2(-0.5f, 0.5f) + (ParticleSize + Space) * steps;
}

void HexagonParticleControllerUI::OnEnable() {
    Prewarm();
    GenerateNoise();
}

// Rows go in as the map's width, because `FindIn` reads the first index as the row.
std::vector<HexagonShapeParticleUI> HexagonParticleControllerUI::GetGeneratedShapes() const {
    const HexagonCell size = GridSize();
    return HexagonShapeParticleUI::FindIn(
        PerlinNoiseGenerator::GenerateNoiseMap(size.row, size.column, NoiseScale, Octaves, Persistance, Lacunarity, {},
                                               0),
        NoiseCutValue, _particleSystem->settings.maxParticles);
}

void HexagonParticleControllerUI::Prewarm() {
    int left = CosmeticRandom().Range(PrewarmParticleCountLower, PrewarmParticleCountUpper);
    for (const HexagonShapeParticleUI& shape : GetGeneratedShapes()) {
        if (left-- <= 0) break;
        // All waves at once, each with the life that it would have left halfway through the shape.
        const float lifetime = ParticleStartLifeTime() / 2;
        // With a halved life of 1.5, wave 2 gets 1.5 + 2 * 0.35 = 2.2 seconds, so the cluster goes
        // out from its centre outward.
        for (int wave = 0; wave <= shape.MaxDistanceFromAnimCenter(); ++wave) {
            EmitWave(shape, wave, lifetime + ShapeWaveTime * static_cast<float>(wave));
        }
    }
}

void HexagonParticleControllerUI::GenerateNoise() {
    std::vector<Turn> turns;
    float length = 0;
    for (HexagonShapeParticleUI& shape : GetGeneratedShapes()) {
        turns.push_back(
            {std::move(shape), CosmeticRandom().Range(TimeBetweenShapesSpawnLower, TimeBetweenShapesSpawnUpper)});
        length += turns.back().gapAfter;
    }
    // The last shape still needs time for its waves: pauses of 1 and 0.5 and a last wave 3 make
    // 1.5 + 3 * 0.35 = 2.55 seconds.
    if (!turns.empty()) length += ShapeWaveTime * static_cast<float>(turns.back().shape.MaxDistanceFromAnimCenter());

    // Drops a pending timer, since two of them would keep two loops going.
    _nextCycle.Clear();
    _nextCycle += Corvane::CancelOnEnd(Corvane::TimerManager::Instance().WaitUpdateTimeToDo(
        std::max(length, kShortestCycle), [this] { GenerateNoise(); }));
    StartRoutine(DrawInTurn(std::move(turns)));
}

Routine HexagonParticleControllerUI::DrawInTurn(std::vector<Turn> turns) {
    for (const Turn& turn : turns) {
        // Not awaited, so a shape with many waves overlaps the next one.
        StartRoutine(DrawShape(turn.shape));
        co_await Seconds(turn.gapAfter);
    }
}

// Takes the shape by value, as the routine can outlive the list of turns.
Routine HexagonParticleControllerUI::DrawShape(HexagonShapeParticleUI shape) {
    const float lifetime = ParticleStartLifeTime();
    for (int wave = 0; wave <= shape.MaxDistanceFromAnimCenter(); ++wave) {
        EmitWave(shape, wave, lifetime);
        co_await Seconds(ShapeWaveTime);
    }
}

void HexagonParticleControllerUI::EmitWave(const HexagonShapeParticleUI& shape, int wave, float lifetime) {
    for (const HexagonCell cell : shape.GetHexagonsIndexesByWave(wave)) {
        if (Particle* particle = _particleSystem->EmitAt(GetPositionByIndex(cell))) particle->lifetime = lifetime;
    }
}

}  // namespace Quarn::UI
