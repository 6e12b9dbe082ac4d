#pragma once

#include "engine/base/curve.h"
#include "engine/ui/ui_rect.h"

namespace Quarn::UI {

/// Scales a rectangle along a curve, frame by frame.
class UIScaleTransition final : public Engine::UiComponent {
public:
    void Play();
    /// Both leave the scale where it is.
    void Stop() { _isPlaying = false; }
    void Complete() { Stop(); }
    bool IsPlaying() const { return _isPlaying; }
    float PlayingTime() const { return _playingTime; }

    /// What it scales; its own rectangle at first.
    Engine::Ref<Engine::UiRect> Self;
    float Duration = 0.2f;
    /// The scale by the fraction of the duration.
    Engine::Curve Curve = Engine::Curve::Smooth({{0, 0}, {0.7f, 1.1f}, {1, 1}});

private:
    void OnAttach() override { Self = Box(); }
    void OnUpdate() override;

    float _playingTime = 0;
    bool _isPlaying = false;
};

/// Marks an element that its screen moves.
class UIMoveTransition final : public Engine::Component {};

}  // namespace Quarn::UI
