#pragma once

#include <array>

#include "engine/draw/sprite.h"
#include "rover/parts/part_behaviour.h"

namespace Quarn::Physics {

/// A cockpit whose roof, the sprite of its node "roof", shields the pilot until half a second after it breaks.
class RoofedCockpit : public RoverPartBaseSpecialPhysics {
public:
    bool RoofBroken() const { return _roofBroken; }

protected:
    /// The roof's collider is on the node `colliderNode`.
    RoofedCockpit(const PartTemplate& part, const std::string& colliderNode, Engine::Sprite brokenSprite);

    /// The roof is whole again, unless the checkpoint that the race goes on from saw it broken.
    void OnEnable() override;
    virtual void BreakRoof();

    Engine::Ref<Engine::Collider> _roofCollider;
    Engine::Ref<Engine::SpriteRenderer> _mainPartSpriteRenderer;
    /// The part's inner joints that hold the roof.
    std::vector<Engine::Ref<Engine::Joint>> _roofJoints;
    Engine::Sprite _activeSprite;
    Engine::Sprite _brokenSprite;

private:
    void ShieldPilot(bool shielded);
    Engine::Routine ExposePilot();

    bool _roofBroken = false;
};

/// The roof is a body of its own, the node "shell". It shatters when its joint gives way, and drops what stood on it.
class RoverPartIceCockpitSpecialPhysics : public RoofedCockpit, public Engine::JointBreakListener {
public:
    explicit RoverPartIceCockpitSpecialPhysics(const PartTemplate& part);

private:
    void OnCreate() override;
    /// Its pieces are put away.
    void OnEnable() override;
    void OnStart() override;
    void OnJointBroken(Engine::Joint& joint) override;
    void BreakRoof() override;

    void Shatter();

    Engine::Ref<Engine::Object> _brokenPartsParent;
    /// Newtons of break force for each point of the part's durability.
    float _roofJointsDurability;
};

/// The roof takes three hits, and throws back what hit it. An `IImpactShards` on the node "roof_shards" shows them.
class RoverPartAcidCockpitSpecialPhysics : public RoofedCockpit {
public:
    explicit RoverPartAcidCockpitSpecialPhysics(const PartTemplate& part);

private:
    static constexpr int kRoofHealth = 3;

    void OnCreate() override;
    void OnUpdate() override;

    void HitRoof(const Engine::Contact& contact);

    /// After the first, second and third hit.
    std::array<Engine::Sprite, kRoofHealth> _damagedSprites;
    Engine::Ref<Engine::Object> _shards;
    float _roofReboundStrength;
    int _roofHealth = kRoofHealth;
    float _hitCooldown = 0;
};

}  // namespace Quarn::Physics
