#pragma once

#include <memory>

#include "data/currency/currency_item.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "ui/kit/controls.h"
#include "ui/windows/race_stats_window_config.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

class CountdownTimerUI;
class HeaderWithLinesAnimationUI;
class UiDefaultWindowAnimation;

/// A failed race that has passed a checkpoint is not over yet: the headline says why it failed, then an offer stands
/// for `_proposalTime` seconds to go on from the checkpoint for 3 crystals. When its time runs out, or the player
/// declines with the back key, the race ends as it would have.
///
/// The race mode opens it in `WAITING_CHECKPOINT` with the race's result:
///
///     UIManager::Instance()->OpenWindow(UiWindows::ContinueFromCheckPoint, raceStatsWindowConfig);
///
/// Every way out goes through `CLOSE_CHECKPOINT`, then to `IN_GAME_SCENE` to go on, or to `FUEL_EMPTY` or `FAIL`.
/// The countdown stands still while another window is above it or waits to open, and starts afresh when it is the top
/// window again. It stands still too while the advert offer's video plays, and starts afresh if that pays nothing.
class CheckpointProposalWindow final : public WindowUI {
public:
    static void Build(CheckpointProposalWindow& window);

    /// Keeps the race's result, and makes the price anew.
    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;
    void Open(bool isForce) override;
    void Close() override;
    /// The back key declines, at any moment.
    void OnBackButton() override { OnProposalRejected(); }
    void OnCloseHigherWindow() override { RestartProposal(); }

    void TryRespawnByCurrency();
    /// A rewarded video pays for the continue. With none ready the player is told so, and the countdown goes on.
    void TryRespawnByAds();
    void OnProposalAccepted();
    void OnProposalRejected();
    /// From the full time, unless another window is above this one or waits to open.
    void RestartProposal();
    void ProposalPause();

    /// The outcome of the offer's rewarded video: both must come before the continue.
    void OnAdSuccess();
    void OnAdFinished();

    /// How long the offer stands, in real seconds.
    float _proposalTime = 5;
    /// The headline's stay before it withdraws.
    static constexpr float kHeaderHoldTime = 1.75f;

private:
    void InitTextFields() override;
    void InitButtons() override;
    void StartOpeningSequence();
    void EnableProposalContainer();
    void SetCrystalButton();
    Engine::Routine RestartWhenUncovered();
    /// Another window is on top, or one is queued to open.
    bool IsCovered() const;

    std::shared_ptr<RaceStatsWindowConfig> _raceEndConfig;
    GameCurrency::CurrencyItem _crystalsToRespawn{3, CurrencyTypes::CRYSTALS};
    Engine::Tween _extraWindowAnim;
    Engine::Subscription _timerDown;
    /// Starts the countdown when the offer has finished opening.
    Engine::Subscription _offerShown;
    bool _adFinished = false;
    bool _adSuccess = false;
    /// From the request of a video until it pays or fails; the offer takes no other answer meanwhile.
    bool _isAdvertRunning = false;

    // The layout sets these.
    Engine::Ref<Kit::PushButton> _uiButtonRespawnForCrystal;
    Engine::Ref<Kit::PushButton> _uiButtonRespawnForAd;
    Engine::Ref<Engine::Text> _uiTextProposalText;
    Engine::Ref<Engine::Text> _uiTextButtonRespawnForCrystal;
    Engine::Ref<Engine::Text> _uiTextButtonRespawnForAd;
    Engine::Ref<HeaderWithLinesAnimationUI> _headerAnimator;
    Engine::Ref<UiDefaultWindowAnimation> _proposalAnimator;
    Engine::Ref<CountdownTimerUI> _countdownTimer;
};

}  // namespace Quarn::UI
