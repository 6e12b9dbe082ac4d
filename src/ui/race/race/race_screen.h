#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "data/game_state/game_mode_state.h"
#include "engine/tween/tween.h"
#include "ui/windows/view_ui.h"

namespace Engine {
class Button;
class Image;
class Text;
class UiRect;
}  // namespace Engine

namespace Quarn::UI {

namespace Kit {
class PushButton;
}
class AnimatedButtonWithGrayscale;
class CustomSliderUI;
class DistancePointerUI;
class RaceScreenAnimation;
class RestartProposalUI;
class RoverControlBoostButton;
class RoverControlButton;
class SpeedometerUI;
class UiRaceTooltip;

/// The screen over the track for the whole of a race: pedals, pause, nitro and repair kit, the gauges, the pointers to
/// what lies ahead, and the checkpoint banner. It changes nothing itself: the player's wishes go out as requests for a
/// game state, and rover actions as calls into the rover. The player's first pedal releases the rover into the race.
class RaceScreen final : public ViewUI {
public:
    using GameModeState = GameModes::GameModeState;

    /// A repair kit can be used below this speed, in km/h.
    static constexpr float kRepairMaxSpeed = 10;
    /// A nitro part burns this long, in seconds.
    static constexpr float kNitroBurnTime = 10;
    static constexpr float kFlashTime = 0.18f;
    static constexpr float kRepairSlideTime = 0.2f;
    /// A jolt of the pilot's head of this many degrees, over the last four frames, shakes the screen.
    static constexpr float kShakeAngle = 4;
    static constexpr float kShakeTime = 0.5f;

    static void Build(RaceScreen& screen);

    /// The state that the race was in when it was last paused: the race mode goes back to it.
    static GameModeState StateBeforePause();

    const PanelState& TopPanelState() const override { return _topPanelState; }
    void Open(bool isForce) override;
    void Close() override;
    void Minimize(bool withAnimation) override;
    void Maximize(bool withAnimation) override;
    void OnBackButton() override { PauseRace(); }

    /// Called when an explosion shakes the race camera. A flash already running goes on alone.
    void FlashExplosion();
    bool IsShaking() const { return _shapeSequence.IsAlive(); }
    /// Shakes the readouts (never the buttons) for a jolt of the pilot's head of `delta` degrees, unless they shake
    /// already.
    void ShakeReadouts(float delta);
    RaceScreenAnimation& Animation() const;
    SpeedometerUI& Speedometer() const;

    /// The upper median of the surface speeds of the intact wheels that turn forward, or 0.
    static float MedianWheelSpeed();
    /// Keeps the last four of the pilot's head angles with the new one, and gives the jolt between the oldest and the
    /// newest when it is large enough to shake the screen. An angle that repeats the last one is no change.
    static std::optional<float> TakePilotAngle(std::deque<float>& lastAngles, float angle);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    /// A destroyed screen lingers until the end of its frame, and what it hears from the rover must stop at once.
    void OnDestroy() override;
    void InitTextFields() override;
    void InitButtons() override;

    void SubscribeToRoverStart();
    void DisableWaitingRoom();
    void InitSpecialControlledButtons();
    void AimFinishPointer();
    void SubscribeProposals();
    void WatchRepairPoints();
    void WatchPilotAngle();
    void PauseRace();
    void OnRepairClick();
    void WatchNitro();
    void OnNitroClick();
    void ShowNitroBurn();
    void OnGameStateChanged(GameModeState state);
    void ShowCustomAd();
    void HideCustomAd();
    void RefreshPointers();
    /// Greys the pause button while something over the race refuses its taps.
    void RefreshPause();

    Engine::Ref<Engine::UiRect> _hideOnRepairKitGroup;
    Engine::Ref<Engine::UiRect> _showOnRepairKitGroup;
    std::vector<Engine::Ref<Engine::Object>> _transformsToShape;
    Engine::Ref<SpeedometerUI> _speedometer;
    std::vector<Engine::Ref<Engine::Text>> _repairKitPower;
    Engine::Ref<CustomSliderUI> _repairKitSlider;
    Engine::Ref<AnimatedButtonWithGrayscale> _repairKitButton;
    Engine::Ref<Engine::Object> _repairKitContainer;
    Engine::Ref<Kit::PushButton> _uiButtonPause;
    Engine::Ref<RoverControlButton> _uiButtonBoost;
    Engine::Ref<RoverControlBoostButton> _uiButtonNitro;
    Engine::Ref<Engine::Image> _uiButtonNitroFilledImage;
    Engine::Ref<UiRaceTooltip> _uiTooltipCheckpoint;
    Engine::Ref<RestartProposalUI> _uiViewRestartProposal;
    Engine::Ref<RestartProposalUI> _uiViewfuelEmptyProposal;
    Engine::Ref<DistancePointerUI> _refuelDistancePointer;
    Engine::Ref<DistancePointerUI> _checkpointDistancePointer;
    Engine::Ref<DistancePointerUI> _finishDistancePointer;
    Engine::Ref<Engine::Image> _explosionFlashOverlay;
    Engine::Ref<Engine::UiRect> CustomAdSeat;
    Engine::Ref<RaceScreenAnimation> _animation;

    Engine::Tween _flashExplosionLerp;
    Engine::Tween _shapeSequence;
    Engine::Tween _repairGroupsSequence;
    Engine::Tween _repairPointsCount;
    Engine::Subscriptions _startMovingSubscriber;
    std::deque<float> _pilotAngles;
    bool _watchPilot = false;
    /// The nitro is fired once in each opening of the screen.
    bool _isNitroFired = false;
    bool _isUnderLesson = false;
    /// As last shown; unset until the first refresh.
    std::optional<bool> _isPauseRefused;
};

}  // namespace Quarn::UI
