#include "ui/race/windows/checkpoint_proposal_window.h"

#include <utility>

#include "core/texts/text_presets.h"
#include "data/currency/currency_manager.h"
#include "data/currency/text_formatter.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/log.h"
#include "engine/scene/routine.h"
#include "flow/game_manager.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/animations/ui_default_window_animation.h"
#include "ui/motion/header_with_lines_animation_ui.h"
#include "ui/timers/countdown_timer_ui.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/window_configs.h"
#include "world/audio/orvik_audio.h"
#include "world/track/track_controller.h"

namespace Quarn::UI {

using namespace Engine;

using GameCurrency::CurrencyManager::AddCurrency;
using GameCurrency::CurrencyManager::NeedMoreMoney;
using GameModes::GameModeManager;
using GameModes::GameModeState;
using HeaderType = HeaderWithLinesAnimationUI::HeaderType;
using Presets::InGameText;
using Presets::TextPresets::GetEnumValueLocalization;
using Presets::TextPresets::GetLocalization;

namespace {

constexpr int kCheckpointPriceCrystals = 3;

void RequestState(GameModeState state, std::shared_ptr<GameModes::BaseGameModeStateContext> context = nullptr) {
    GameModeManager::Instance()->SetGameState(state, std::move(context));
}

}  // namespace

void CheckpointProposalWindow::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    WindowUI::SetWindowConfig(config);
    _raceEndConfig = std::dynamic_pointer_cast<RaceStatsWindowConfig>(config);
    _crystalsToRespawn = GameCurrency::CurrencyItem(kCheckpointPriceCrystals, CurrencyTypes::CRYSTALS);
}

void CheckpointProposalWindow::InitTextFields() {
    WindowUI::InitTextFields();
    _uiTextButtonRespawnForAd->SetText(GetLocalization(InGameText::WATCH_ADS));
    _uiTextProposalText->SetText(GetLocalization(InGameText::CONTINUE_FROM_CHECKPOINT));
}

void CheckpointProposalWindow::InitButtons() {
    WindowUI::InitButtons();
    BindClick(_uiButtonRespawnForCrystal, [this] { TryRespawnByCurrency(); });
    BindClick(_uiButtonRespawnForAd, [this] { TryRespawnByAds(); });
    _uiButtonRespawnForAd->Owner().SetActive(true);
}

void CheckpointProposalWindow::Open(bool isForce) {
    if (!_raceEndConfig) throw std::logic_error("CheckpointProposalWindow: opened without the race's result");
    Audio::PlayInterfaceSound(Audio::AudioClipsEnum::OpenRaceEndWindow);
    _adFinished = false;
    _adSuccess = false;
    _isAdvertRunning = false;
    StartOpeningSequence();
    WindowUI::Open(isForce);
}

void CheckpointProposalWindow::StartOpeningSequence() {
    _proposalAnimator->Owner().SetActive(false);
    _timerDown = {};
    _extraWindowAnim.Kill(true);
    const RaceEndReason reason = _raceEndConfig->EndReason;
    const HeaderType look = reason == RaceEndReason::PilotGaveUp ? HeaderType::Restart : HeaderType::Fail;
    _headerAnimator->Owner().SetActive(true);
    _extraWindowAnim = Tween::Sequence(*this)
                           .SetUnscaled()
                           .Append(_headerAnimator->GetAnimation(GetEnumValueLocalization(reason), look))
                           .AppendInterval(kHeaderHoldTime)
                           .Append(_headerAnimator->GetAnimationBackward())
                           .AppendCallback([this] { EnableProposalContainer(); });
}

void CheckpointProposalWindow::EnableProposalContainer() {
    // Gone upward by now, and in the offer's way.
    _headerAnimator->Owner().SetActive(false);
    SetCrystalButton();
    _proposalAnimator->Owner().SetActive(true);
    _proposalAnimator->StartOpenAnimation();
    // The dial stands full while the offer settles, and runs only once the player can read the whole of it.
    _countdownTimer->Play(_proposalTime);
    _countdownTimer->Pause();
    _timerDown = _countdownTimer->OnTimerDown.Subscribe([this] { OnProposalRejected(); });
    _offerShown = _proposalAnimator->OnFinishOpen.SubscribeOnce([this] {
        if (IsActive() && _timerDown && !_isAdvertRunning && !IsCovered()) _countdownTimer->Play(_proposalTime);
    });
}

void CheckpointProposalWindow::SetCrystalButton() {
    _uiTextButtonRespawnForCrystal->SetText(TextFormatter::FormatCurrency(_crystalsToRespawn));
    // Only the look: a click without the crystals still comes, and tells the player what is missing.
    _uiButtonRespawnForCrystal->SetInteractableState(NeedMoreMoney(_crystalsToRespawn) == 0);
}

void CheckpointProposalWindow::TryRespawnByCurrency() {
    if (!IsActive() || !_timerDown || _isAdvertRunning) return;
    if (const int missing = NeedMoreMoney(_crystalsToRespawn); missing > 0) {
        // With the missing crystals, or the pop-up would still show the last shortage it was told of.
        auto shortage = std::make_shared<NotEnoughResourcesWindowConfig>();
        shortage->NeededCurrency = GameCurrency::CurrencyItem(missing, CurrencyTypes::CRYSTALS);
        UIManager::Instance()->OpenWindow(UiWindows::PopUpNotEnoughResources, shortage);
        ProposalPause();
        return;
    }
    AddCurrency(_crystalsToRespawn * -1, true);
    OnProposalAccepted();
    Data::CoreData::BasicUserProgress().UseCheckpoint();
}

void CheckpointProposalWindow::TryRespawnByAds() {
    if (!IsActive() || !_timerDown || _isAdvertRunning) return;
    Lumo::LumoSdk& sdk = Lumo::LumoSdk::Instance();
    // Without a video ready the facade shows its toast and calls nothing back, and the offer runs on as it was.
    _isAdvertRunning = sdk.HasVideo();
    if (_isAdvertRunning) {
        _adFinished = false;
        _adSuccess = false;
        // The offer must not run out while the player watches what pays for it.
        ProposalPause();
    }
    const Ref<CheckpointProposalWindow> window(this);
    // An answer that comes after the offer has gone, declined with the back key, pays nothing.
    const auto isWaiting = [window] { return window && std::exchange(window->_isAdvertRunning, false); };
    Lumo::LumoSdkExtension::TryShowVideo(
        sdk, Lumo::VideoScene::unknown,
        [window, isWaiting] {
            if (!isWaiting()) return;
            window->OnAdSuccess();
            window->OnAdFinished();
        },
        [window, isWaiting] {
            if (isWaiting()) window->OnAdFinished();
        });
}

void CheckpointProposalWindow::OnProposalAccepted() {
    _timerDown = {};
    _offerShown = {};
    Close();
    RequestState(GameModeState::CLOSE_CHECKPOINT);
    RequestState(GameModeState::IN_GAME_SCENE);
    GameManager::SetTimeScale(1);
}

void CheckpointProposalWindow::OnProposalRejected() {
    _timerDown = {};
    _offerShown = {};
    Close();
    if (const auto track = Track::TrackController::Find()) track->ResetCheckpoint();
    RequestState(GameModeState::CLOSE_CHECKPOINT);
    const RaceEndReason reason = _raceEndConfig ? _raceEndConfig->EndReason : RaceEndReason::PilotDown;
    if (reason == RaceEndReason::FuelEmpty) {
        RequestState(GameModeState::FUEL_EMPTY);
    } else {
        RequestState(GameModeState::FAIL, std::make_shared<GameModes::FailStateContext>(reason, true));
    }
    GameManager::SetTimeScale(1);
}

void CheckpointProposalWindow::RestartProposal() {
    if (!IsActive() || !_timerDown) return;
    // A window that closes to open another, as the shortage pop-up does for the shop, uncovers this one only for a
    // moment: the next is queued by the end of the frame.
    StartRoutine(RestartWhenUncovered());
}

Routine CheckpointProposalWindow::RestartWhenUncovered() {
    co_await EndOfFrame();
    if (IsActive() && _timerDown && !IsCovered()) _countdownTimer->Play(_proposalTime);
}

void CheckpointProposalWindow::ProposalPause() {
    _countdownTimer->Pause();
}

bool CheckpointProposalWindow::IsCovered() const {
    const UIManager& manager = *UIManager::Instance();
    return manager.CurrentWindow() != this || manager.ProcessingWindowsCount() > 0;
}

void CheckpointProposalWindow::OnAdSuccess() {
    _adSuccess = true;
    if (_adFinished) OnProposalAccepted();
}

void CheckpointProposalWindow::OnAdFinished() {
    Log::Info("OnAdFinished");
    _adFinished = true;
    if (_adSuccess) {
        OnProposalAccepted();
    } else {
        RestartProposal();
    }
}

void CheckpointProposalWindow::Close() {
    // Killed, not completed: completing would show the offer and wait for a countdown that no longer runs.
    _extraWindowAnim.Kill(false);
    _timerDown = {};
    _offerShown = {};
    _isAdvertRunning = false;
    WindowUI::Close();
}

}  // namespace Quarn::UI
