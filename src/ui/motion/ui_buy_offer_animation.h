/*
 * Holds the tuning of an offer's crate and button and hands out each motion as a separate tween
 * for the caller to arrange. Durations are read when a tween is made, but curves and the jump
 * height are read while it plays, so changing those affects a running tween.
 */
#pragma once

#include "engine/draw/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Quarn::UI {

/// The motions of an offer's crate and its button. All curves run over the fraction of their duration.
class UIBuyOfferAnimation final : public Engine::Component {
public:
    struct Squash {
        float Duration;
        Engine::Curve ScaleXCurve;
        Engine::Curve ScaleYCurve;
    };

    UIBuyOfferAnimation(Engine::Image& crate, Engine::ParticleSystem& idleParticles, Engine::Object& button)
        : _crateImage(crate), _crateIdleParticleSystem(idleParticles), _buttonTransform(button) {}

    Engine::Tween GetCrateJumpSequence();
    Engine::Tween GetCrateFallImpactSequence();
    Engine::Tween GetCrateIdle();
    Engine::Tween GetButtonSequence();

    // Halfway, at 0.25, the crate is narrow and tall: 0.9 by 1.15.
    Squash CrateJump{0.5f, Through(0.6f, 0.9f), Through(0.6f, 1.15f)};
    float CrateJumpHeight = 160;
    // Zero at both ends, so the crate lands where it took off.
    Engine::Curve CrateJumpHeightCurve{{0, 0, 4, 4}, {1, 0, -4, -4}};
    // Opaque after 0.3 of the jump, which is 0.15 by default.
    Engine::Curve CrateJumpAlphaCurve = Engine::Curve::Linear({{0, 0}, {0.3f, 1}});
    // The opposite of the jump's stretch: 1.2 wide and 0.8 high halfway through.
    Squash CrateFallImpact{0.25f, Through(1, 1.2f), Through(1, 0.8f)};
    // Starts and ends at 1, so it can be repeated without a visible seam.
    Squash CrateIdle{1.6f, Through(1, 0.98f), Through(1, 1.04f)};
    float ButtonDuration = 0.4f;
    Engine::Curve ButtonScaleCurve = Through(0, 1.15f);

private:
    /// From `start` through `middle` to 1.
    static Engine::Curve Through(float start, float middle);
    Engine::Tween Run(float duration, std::function<void(float)> apply);
    void ScaleCrate(const Squash& squash, float progress);

    Engine::Ref<Engine::Image> _crateImage;
    Engine::Ref<Engine::ParticleSystem> _crateIdleParticleSystem;
    Engine::Ref<Engine::Object> _buttonTransform;
};

}  // namespace Quarn::UI
