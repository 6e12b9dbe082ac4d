#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class Animator;
}

/// Floats its object up and down for ever, each stone by a little more or less than the others.
class LevitationStoneTweenController : public Engine::Component {
public:
    LevitationStoneTweenController(float duration, float distance, Engine::Curve curve)
        : _duration(duration), _distance(distance), _curve(std::move(curve)) {}

    const Engine::Tween& Sequence() const { return _levitationSequence; }

private:
    void OnCreate() override;
    void OnEnable() override { _levitationSequence.Play(); }
    void OnDisable() override { _levitationSequence.Pause(); }

    Engine::Tween _levitationSequence;
    float _duration = 2;
    float _distance = 1;
    Engine::Curve _curve;
};

namespace Quarn::Animation {

/// Starts a floating stone's animation at a random moment, so that neighbours do not move in step.
class LevitationStoneController : public Engine::Component {
public:
    explicit LevitationStoneController(Engine::Animator& animator) : _animator(animator) {}

    static constexpr char kAnimationClipName[] = "LevitationStone";

private:
    void OnEnable() override;

    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Quarn::Animation
