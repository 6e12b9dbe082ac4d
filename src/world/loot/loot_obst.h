#pragma once

#include <typeindex>

#include "core/kinds/audio_kinds.h"
#include "engine/physics/contact.h"
#include "engine/tween/tween.h"
#include "world/obstacles/base_obst.h"

namespace Quarn::GameObstacles {

/// Something that the rover or the pilot picks up by touching it while the race runs.
class LootObst : public LightableObst, public Engine::TriggerListener {
public:
    /// What a pickup is made of: a trigger on its own object, and a model below it that holds the sprite.
    struct Parts {
        Engine::Collider& trigger;
        Engine::Object& model;
        Engine::SpriteRenderer& sprite;
    };

    static constexpr float IdleJumpHigh = 0.175f;
    static constexpr float IdleJumpTime = 2;

    /// What the game mode is told it has got.
    std::type_index ClassType() const { return _classType; }
    /// Does nothing on an inactive object.
    virtual void PlayIdleAnimation(float delay);
    void SetDefaultState() override;
    /// As the rover leaves a pickup it has taken: out of the race, unseen and untouchable, and paying nothing now.
    void LeaveTaken();

    Engine::Ref<Engine::Object> VisualModel;
    int Quantity = 1;

protected:
    /// `nameSuffix` is added to the object's name when it is created.
    LootObst(const Parts& parts, std::type_index classType, std::string nameSuffix = {});

    virtual Audio::AudioClipsEnum CollectAudioEffect() const { return Audio::AudioClipsEnum::DefaultItemCollect; }
    void OnCreate() override;
    void OnDisable() override;
    virtual Engine::Tween GetIdleAnimation();
    virtual void OnCollect(Engine::Object& collector);
    virtual void StartCollectAnimation();
    virtual void DisableView() { VisualModel->SetActive(false); }

    Engine::Ref<Engine::SpriteRenderer> _mainSpriteRenderer;
    /// In the world.
    Engine::Vec2 DefaultModelPosition{0};

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Engine::Collider> _collider;
    std::type_index _classType;
    std::string _nameSuffix;
    Engine::Tween IdleJumpSequence;
    Engine::Tween _collectJump;
};

/// A crate, for which the race gives nothing.
class BoxLootObst : public LootObst {
public:
    explicit BoxLootObst(const Parts& parts) : LootObst(parts, typeid(BoxLootObst)) {}
};

/// A canister, for which the race gives nothing.
class SpaceFuelLootObst : public LootObst {
public:
    explicit SpaceFuelLootObst(const Parts& parts) : LootObst(parts, typeid(SpaceFuelLootObst)) {}
};

}  // namespace Quarn::GameObstacles
