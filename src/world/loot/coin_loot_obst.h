#pragma once

#include "world/loot/loot_obst.h"

namespace Quarn::GameObstacles {

/// A coin, or on the winter planet a bell, that flies to its counter. From then until its reset it is a child of the
/// main camera.
class CoinLootObst : public LootObst {
public:
    static constexpr float MovingTime = 0.5f;

    /// `underlay` is the glow behind it, and may be null.
    CoinLootObst(const Parts& parts, Engine::SpriteRenderer* underlay);

    void SetDefaultState() override;

protected:
    Audio::AudioClipsEnum CollectAudioEffect() const override { return Audio::AudioClipsEnum::CoinCollectStart; }
    void SwitchMainMaterialByLight() override;
    void OnCreate() override;
    void OnDisable() override;
    void OnCollect(Engine::Object& collector) override;
    void StartCollectAnimation() override;

private:
    Engine::Tween FlashAndSpin();

    Engine::Ref<Engine::SpriteRenderer> _coinUnderlay;
    Engine::Vec2 _startPosition{0};
    Engine::Ref<Engine::Object> _parentTransform;
    Engine::Tween _animSequence;
};

}  // namespace Quarn::GameObstacles
