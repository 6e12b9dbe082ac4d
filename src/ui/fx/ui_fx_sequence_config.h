#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/draw/sprite.h"
#include "engine/tween/ease.h"

namespace Quarn::UI::Fx {

using Action = std::function<void()>;

/// What a particle does as it appears. Flags.
enum class FxSpawnPattern { None = 0, Scale = 2, Alpha = 4, Radius = 8 };

constexpr FxSpawnPattern operator|(FxSpawnPattern a, FxSpawnPattern b) {
    return static_cast<FxSpawnPattern>(static_cast<int>(a) | static_cast<int>(b));
}

/// One burst of icons that fly to a counter. Positions are screen pixels, sizes and the radius canvas units, and a
/// delay is drawn for each particle between its x and its y.
struct UIFxSequenceConfig {
    bool IsSpawnScale() const { return (SpawnPattern | FxSpawnPattern::Scale) == SpawnPattern; }
    bool IsSpawnAlpha() const { return (SpawnPattern | FxSpawnPattern::Alpha) == SpawnPattern; }
    bool IsSpawnRadius() const { return (SpawnPattern | FxSpawnPattern::Radius) == SpawnPattern; }

    Engine::Sprite ParticleSprite;
    Engine::Sprite ParticleBackSprite;
    /// Zero keeps the sprite's own size, also during the flight.
    Engine::Vec2 ParticleSize;
    std::optional<Engine::Vec2> ParticleEndSize;
    Engine::Vec2 ParticleBackSize;
    bool IgnoreRatio = false;

    Engine::Vec2 SpawnDelay;
    float SpawnDuration = 0;
    FxSpawnPattern SpawnPattern = FxSpawnPattern::None;
    float SpawnRadius = 0;
    /// While a particle waits for its turn.
    float SpawnAlpha = 0;
    /// From x to y.
    Engine::Vec2 SpawnScale;
    Engine::Vec3 SpawnPosition;
    int ParticleAmount = 0;

    Engine::Vec2 FlyDelay;
    float FlyDuration = 0;
    Engine::Ease FlyEase = Engine::Ease::Linear;
    Engine::Vec3 FinishPosition;
    float DespawnDuration = 0;

    /// Each particle takes one, to run when it arrives. Copies of the configuration share the list, so each runs once.
    std::shared_ptr<std::deque<Action>> ParticlesCallback;
    Action CompleteCallback;
};

}  // namespace Quarn::UI::Fx
