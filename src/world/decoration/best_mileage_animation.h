#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/physics/contact.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Engine {
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Quarn::Track {
class GroundedTrackPointer;
}

/// The marker of the player's best distance: it bobs with its distance written on it, and when the rover passes it the
/// star spins and flashes, the title's letters light up one by one, and the whole marker rises and fades away.
class BestMileageAnimation : public Engine::Component, public Engine::TriggerListener {
public:
    struct Looks {
        Engine::Ref<Engine::SpriteRenderer> star;
        Engine::Ref<Engine::SpriteRenderer> whiteStar;
        Engine::Ref<Engine::SpriteRenderer> arrow;
        Engine::Ref<Engine::WorldText> milageText;
        /// The letters of the title, in order.
        std::vector<Engine::Ref<Engine::WorldText>> recordTitleList;
        Engine::Color greyColor;
        Engine::Color yellowColor;
    };

    BestMileageAnimation(Quarn::Track::GroundedTrackPointer& pointer, Looks looks);

    /// Back to the bobbing marker, grey and readable.
    void ResetAnimation();
    void KillAllAnimations();
    /// The rover has passed it since the last reset.
    bool IsCrossed() const { return _isActive; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { KillAllAnimations(); }
    void OnTriggerEnter(Engine::Collider& other) override;

    void WriteMileage();
    void PlayIdle();
    void PlayCross();

    Engine::Ref<Quarn::Track::GroundedTrackPointer> _groundedTrackPointer;
    Looks _looks;
    bool _isActive = false;
    Engine::Tween _idleSequence;
    Engine::Tween _crossSequence;
    std::vector<Engine::Tween> _letterSequences;
};
