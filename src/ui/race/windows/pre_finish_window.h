#pragma once

#include <memory>

#include "ui/kit/controls.h"
#include "ui/windows/race_stats_window_config.h"
#include "ui/windows/window_ui.h"

namespace Engine {
class Animator;
}

namespace Quarn::UI {

/// The short strip between the end of a race and its results: green for a win or a new farming record, red for a loss,
/// with one line that says why. The race mode opens it and closes it again.
class PreFinishWindow final : public WindowUI {
public:
    // The clips of its strip.
    static constexpr char NAME_WIN[] = "PreFinish_Win";
    static constexpr char NAME_FAILED[] = "PreFinish_Failed";

    static void Build(PreFinishWindow& window);

    /// Keeps only the race's result; the window is never modal.
    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;
    void Open(bool isForce) override;
    void UnlockContinueButton();
    /// The tap anywhere.
    void Skip() { IsOpenAnimationCompleted = true; }

    /// False at each opening, and true once the player has tapped.
    bool IsOpenAnimationCompleted = false;
    /// The last mission of a planet was just finished.
    bool ShowPlanetCompleteFx() const;

private:
    /// A far run of the farming activity beats the best one.
    bool IsNewFarmingRecord() const;
    void OnCreate() override;

    std::shared_ptr<RaceStatsWindowConfig> _raceEndConfig;
    Engine::Ref<CustomButton> _uiButtonTapToContinue;
    Engine::Ref<Engine::Image> BackgroundLower;
    Engine::Ref<Engine::Image> BackgroundUpper;
    Engine::Ref<Engine::Text> TxtContent;
    Engine::Ref<Engine::Animator> Animation;
};

}  // namespace Quarn::UI
