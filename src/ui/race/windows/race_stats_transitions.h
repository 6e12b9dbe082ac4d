#pragma once

#include <vector>

#include "core/time/timer_manager.h"
#include "engine/base/curve.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui/motion/ui_transitions.h"

namespace Quarn::UI {

/// The stars of a won race, which pop up one after another, and then a burst of light behind them.
class RaceStatsWinStarTransition final : public Engine::Component {
public:
    static constexpr float DELAY_PER_STAR = 0.1f;
    static constexpr float DELAY_PLAY_FX = 0.2f;

    struct StarImages {
        /// The empty star, always shown.
        Engine::Ref<Engine::Image> Normal;
        /// The earned star over it.
        Engine::Ref<UIScaleTransition> Transition;
    };

    /// Shows the first `star` stars of the row, 0.1 s of fixed-update time apart.
    void Play(int star);
    void Hide();
    /// Cancels what is still waiting.
    void Clear();

    Engine::Ref<Engine::CanvasGroup> View;
    /// Shown while it plays.
    Engine::Ref<Engine::Object> Fx;
    std::vector<StarImages> Images;
    Engine::Curve StartAppearCurve = Engine::Curve::Smooth({{0, 0}, {0.6f, 1.25f}, {1, 1}});

private:
    void OnCreate() override;

    std::vector<Corvane::WaitHandle> _delay;
};

/// The title of a lost race, which lands with a bump.
class RaceStatsFailedTitleTransition final : public Engine::Component {
public:
    void Play();
    void Hide();

    Engine::Ref<Engine::CanvasGroup> View;
    Engine::Ref<UIScaleTransition> Transition;
};

}  // namespace Quarn::UI
