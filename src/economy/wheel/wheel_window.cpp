/*
 * Runs a prize wheel from payment to reward window. A lever pull, or the button of the shortage
 * pop-up, leads to StartSpin, which locks the controls and starts CoMain; this lets the service
 * draw, charges the player, turns the wheel and ends in ShowPrize. `_res` holds the answer until
 * it is shown and `_resApplied` tells whether the progress has it, so that OnDisable can finish an
 * interrupted spin without granting the prize twice. A separate routine moves the lamps, and
 * events refresh the bell buttons.
 */
#include "economy/wheel/wheel_window.h"

#include <cmath>

#include "core/texts/in_game_text.h"
#include "core/texts/translate.h"
#include "data/currency/currency_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/reward_windows/reward_window_config.h"
#include "data/rewards/api_extension.h"
#include "data/service/local_service.h"
#include "economy/bells/bell_pack_manager.h"
#include "economy/purchase/pop_up_apply_buy_bells.h"
#include "economy/shortage/pop_up_not_enough_bell.h"
#include "engine/base/format.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "flow/tutorial/tutorial_manager.h"
#include "sdk/lumo_sdk.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;
using Corvane::Event::EventID;
using GameCurrency::CurrencyItem;
using GameCurrency::CurrencyManager::GetCurrency;
using Lumo::LumoSdk;

namespace {

constexpr float kLightStepSeconds = 0.07f;
constexpr float kLightPulseScale = 1.5f;
constexpr float kLightPulseSeconds = 0.1f;
constexpr float kPrizeDelay = 0.5f;
// Whole turns lengthen the spin without changing the sector it stops at; the same holds for the
// slowing turns.
constexpr int kTurnsAtSpeed = 5;
constexpr int kTurnsSlowingDown = 2;

int Balance(CurrencyTypes type) {
    return GetCurrency(type).Balance().Value();
}

/// An angle in degrees, in 0 to 360.
float Wrapped(float degrees) {
    // fmod keeps the sign of its first argument: -30 stays -30 and becomes 330 below, while 390
    // gives 30.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

void WheelWindow::OnCreate() {
    WindowUI::OnCreate();
    _topPanelState.ShowBackButton = true;
    _topPanelState.OnBackButtonClicked = [this] { CustomClose(); };
    _topPanelState.WindowTitle = Presets::InGameText::XMAS_ROULETTE;
    // The wheel pays in every currency, and its bell pop-ups and prize windows show them all: so does it, and the
    // counters stay put as they open over it.
    _oneSectorDegree = 360.0f / static_cast<float>(_wheelItems.size());
    _subscriptions += _rouletteArm->Go.Subscribe([this] { OnRouletteArmGo(); });
    _subscriptions += _getBellBtn->Clicked.Subscribe([this] { OnGetBtnClick(); });
    _subscriptions += _cryGetBellBtn->Clicked.Subscribe([this] { OnCryGetBtnClick(); });
    _listener.emplace(*this, true);
}

void WheelWindow::OnDestroy() {
    _subscriptions.Clear();
    if (_listener.has_value()) _listener->Dispose();
    WindowUI::OnDestroy();
}

void WheelWindow::Open(bool isForce) {
    WindowUI::Open(isForce);
    // The tutorial step needs enough bells for the pull it asks for, and stops coming once CoMain
    // has stored the key.
    if (Balance(CurrencyTypes::XMAS_BELL) >= kCostCount && !Preferences::Has(kFirstSpinKey)) {
        Tutorial::TutorialManager::Instance()->Step(Tutorial::TutorialStep::XmasRoulette, true);
    }
    Init();
    Lumo::LumoSdkExtension::TryShowInters(LumoSdk::Instance(), Lumo::IntersScene::wheel);
    Lumo::LumoSdkExtension::DotPanelEvent(Lumo::LumoSdk::Instance(), "轮盘");
}

void WheelWindow::Init() {
    // The old turn and routine end first, as either could still move the wheel after the angle is
    // set to 0.
    _wheelRotation.Kill();
    _spin.Stop();
    SetWheelAngle(0);
    _res.reset();
    _resApplied = false;
    for (std::size_t i = 0; i < _wheelItems.size(); ++i) {
        // Entry i goes to sector i, and CoMain reads the service's `next` as the same index, so
        // the order matters. The table needs an entry for every sector of the layout.
        _wheelItems[i]->SetInfo(WheelDatas()[i], static_cast<int>(i));
        _wheelItems[i]->UpdateItem();
    }
    _currentSectorIndex = 0;
    _manualRotateLights = true;
    SetSpinning(false);
    _textCost->SetText(std::to_string(kCostCount) + "<sprite=4 color=#FFFFFF>");
    _cryGetBellBtn->SetPrice(Backend::LocalService::kBellPackPrice,
                             "+" + std::to_string(BellPackManager::GetBellByCryReward) + "<sprite=4>  ");
    SwitchLights(false);
    // This loop has no end of its own; it runs until StopAllRoutines in OnDisable.
    StartRoutine(CoRotateLights());
    UpdateButtons();
}

void WheelWindow::CustomClose() {
    Lumo::LumoSdkExtension::DotPanelEvent(Lumo::LumoSdk::Instance(), "主界面");
    Close();
}

void WheelWindow::OnDisable() {
    // A spin whose prize has not been shown: the prize is the player's all the same.
    if (_res) ShowPrize();
    _wheelRotation.Kill();
    // Ends the spin, the lamps and the countdown together. It comes after the prize is handed out,
    // since the stopped spin can no longer do that.
    StopAllRoutines();
    WindowUI::OnDisable();
}

std::vector<EventID> WheelWindow::EventList() const {
    return {EventID::GetBellPackSuccess, EventID::WheelUpdate};
}

void WheelWindow::HandleEvent(EventID /*eventId*/, const std::any& /*data*/) {
    // An inactive window may skip the event, because Init updates the buttons at the next opening.
    if (Owner().IsActive()) UpdateButtons();
}

// Spinning

void WheelWindow::OnRouletteArmGo() {
    // The lever can be released again before it has sprung back, while the wheel already turns.
    if (IsSpinning()) return;
    // A payment is a negative amount, here -30, because CoMain passes it to AddCurrency.
    if (Balance(CurrencyTypes::XMAS_BELL) >= kCostCount) return StartSpin({-kCostCount, CurrencyTypes::XMAS_BELL});
    auto config = std::make_shared<NotEnoughBellWindowConfig>();
    // Above 14 means 15 or more. The price itself comes from `kBellPackPrice`, so the two have to
    // be changed together.
    if (Balance(CurrencyTypes::CRYSTALS) > kCrystalsForSpin) {
        config->CurrencyToShow = {-static_cast<int>(Backend::LocalService::kBellPackPrice.Price()),
                                  CurrencyTypes::CRYSTALS};
        // The click comes later, when the window may be gone, closed or already spinning; the
        // callback tests for each of these at that moment.
        const Ref<WheelWindow> self(*this);
        config->OnClick = [self](const CurrencyItem& payment) {
            if (self && self->Owner().IsActive() && !self->IsSpinning()) self->StartSpin(payment);
        };
    } else {
        config->CurrencyToShow = {0, CurrencyTypes::XMAS_BELL};
        config->OnClick = [](const CurrencyItem&) { UIManager::Instance()->OpenWindow(UiWindows::Shop); };
    }
    UIManager::Instance()->OpenWindow(UiWindows::PopUpNotEnoughBell, config);
}

void WheelWindow::StartSpin(const CurrencyItem& payment) {
    // Locked before the routine's first step, so that nothing pays twice in between.
    SetSpinning(true);
    _spin = StartRoutine(CoMain(payment));
}

void WheelWindow::SetSpinning(bool spinning) {
    // The bell buttons take no tap during a spin, so they look it too.
    _rouletteArm->SetInteractable(!spinning);
    for (Kit::PushButton* button : {_getBellBtn.Get(), _cryGetBellBtn.Get()}) {
        button->SetInteractable(!spinning);
        button->SetInteractableState(!spinning);
    }
}

// The payment is taken by value because the routine goes on after the caller's reference has
// ended.
Routine WheelWindow::CoMain(CurrencyItem currencyToPay) {
    const int sectors = static_cast<int>(_wheelItems.size());
    SetSpinning(true);
    _manualRotateLights = false;
    int next = 0;
    // The service first: a spin that it refuses has taken nothing.
    _res = Backend::LocalService::ProfileGetXmas2023RouletteReward(currencyToPay.CurrencyType(), currencyToPay.Price(),
                                                                   next);
    _resApplied = false;
    GameCurrency::CurrencyManager::AddCurrency(currencyToPay, true);

    // One full lap while the answer is already known: 16 sectors of 22.5 degrees at 0.05 seconds
    // each take 0.8 seconds and bring the wheel back to where it stood.
    _wheelRotation = Turn(static_cast<float>(sectors) * _oneSectorDegree,
                          static_cast<float>(sectors) * _secondsPerSector, Ease::OutQuad);
    co_await Until([this] { return !_wheelRotation.IsAlive(); });

    if (!Preferences::Has(kFirstSpinKey)) Preferences::SetString(kFirstSpinKey, "");
    // `_res` is still held here: ShowPrize empties it, and when OnDisable calls that, it stops
    // this routine too.
    Data::CoreData::BasicUserProgress().ApplyProfileAndResponseReward(*_res, false);
    _resApplied = true;

    // Steps count clockwise and must not be negative: from sector 14 to sector 3 they are 3 - 14 +
    // 16 = 5. The same sector gives 0, and the whole turns added below still make the wheel spin.
    int steps = next - _currentSectorIndex;
    if (next < _currentSectorIndex) steps += sectors;
    // Already names the target while the wheel is still turning towards it.
    _currentSectorIndex = next;
    const float fast = static_cast<float>(steps + kTurnsAtSpeed * sectors);
    // With 5 steps the fast part covers 85 sectors, or 1912.5 degrees, in 4.25 seconds. Slowing
    // down adds two turns and 9 degrees too many, and the last turn takes those 9 back. The
    // overshoot stays below half a sector, 11.25 degrees, so the pointer does not leave the prize.
    _wheelRotation =
        Tween::Sequence(*this)
            .Append(Turn(fast * _oneSectorDegree, fast * _secondsPerSector, Ease::OutQuad))
            .Append(Turn(_slowdownOverflow + static_cast<float>(kTurnsSlowingDown * sectors) * _oneSectorDegree,
                         _slowdownDuration, _slowdownEase))
            .AppendCallback([this] { SwitchLights(true); })
            .Append(Turn(-_slowdownOverflow, _returnDuration, _returnEase));
    co_await Until([this] { return !_wheelRotation.IsAlive(); });
    co_await Seconds(kPrizeDelay);

    // Shown before the lever is unlocked, so that `_res` is empty again before another spin can
    // fill it.
    ShowPrize();
    _manualRotateLights = true;
    SetSpinning(false);
    _wheelRotation.Kill();
}

void WheelWindow::ShowPrize() {
    // Emptied at once, so that if this window is disabled while the prize opens, OnDisable finds
    // nothing to show again. The caller must make sure that an answer is held.
    const Backend::ProfileAndRewardResponse answer = *std::exchange(_res, std::nullopt);
    // False when the window closes before CoMain has applied the answer; the prize is then granted
    // here. The exchange also resets the flag for the next spin.
    if (!std::exchange(_resApplied, false)) {
        Data::CoreData::BasicUserProgress().ApplyProfileAndResponseReward(answer, false);
    }
    auto config = std::make_shared<RewardWindowConfig>();
    if (!answer.Rewards().empty()) {
        config->SetChestsData(APIExtension::ToCompositeResources(answer.Rewards()), ChestType::AsIs, false);
    }
    // OnDisable can lead here when there is no manager any more. The prize has been applied by
    // then, so only its window is left out.
    if (const auto ui = UIManager::Find()) ui->OpenWindow(UiWindows::RewardWindow, config);
}

Tween WheelWindow::Turn(float degrees, float duration, Easing ease) {
    // By steps from wherever the wheel stands when this turn plays, so that the turns of a sequence add up.
    auto done = std::make_shared<float>(0.0f);
    // Each call adds just the share gained since the last one: for 360 degrees, going from t =
    // 0.25 to 0.5 adds 90. `done` is shared with the callback, which outlives this method.
    return Tweens::Value(*this, 0.0f, 1.0f, duration,
                         [this, done, degrees](float t) {
                             SetWheelAngle(_wheelAngle + degrees * (t - *done));
                             *done = t;
                         })
        .SetEase(std::move(ease));
}

void WheelWindow::SetWheelAngle(float clockwiseDegrees) {
    // Kept unwrapped, so it grows with every spin until Init sets it to 0. Local angles run
    // counter-clockwise, hence the minus.
    _wheelAngle = clockwiseDegrees;
    _wheelTransform->Owner().SetLocalAngle(-clockwiseDegrees);
}

// Lights

Routine WheelWindow::CoRotateLights() {
    const float step = 360.0f / static_cast<float>(_lights.size());
    for (;;) {
        // Read on every pass, so CoMain can switch between running lamps and lamps that follow the
        // wheel without restarting the routine.
        if (_manualRotateLights) {
            // Wrapping before the step keeps the angle small however long the window stays open.
            _lightsAngle = Wrapped(_lightsAngle) - step;
            _lightsWheel->Owner().SetLocalAngle(_lightsAngle);
            co_await Seconds(kLightStepSeconds);
        } else {
            const float wheel = Wrapped(-_wheelAngle);
            // Rounds to the nearest lamp position: with a step of 22.5, a wheel at 30 degrees
            // gives floor(41.25 / 22.5) = 1, so 22.5. The lamps thus jump by whole places while
            // the wheel glides.
            _lightsAngle = step * std::floor((wheel + step / 2) / step);
            _lightsWheel->Owner().SetLocalAngle(_lightsAngle);
            co_await NextFrame();
        }
    }
}

void WheelWindow::SwitchLights(bool enableAll) {
    const std::size_t half = _lights.size() / 2;
    for (std::size_t i = 0; i < _lights.size(); ++i) {
        Object& light = _lights[i]->Owner();
        // With 16 lamps, numbers 0 and 8 stay lit, opposite each other, and the turning ring makes
        // them seem to run round.
        light.SetActive(i == 0 || i == half || enableAll);
        if (!enableAll) continue;
        Tween::Sequence(light)
            .Append(Tweens::Scale(light, kLightPulseScale, kLightPulseSeconds))
            .Append(Tweens::Scale(light, 1.0f, kLightPulseSeconds));
    }
}

// Bells

void WheelWindow::UpdateButtons() {
    BellPackManager& bells = BellPackManager::Instance();
    const bool open = bells.IsBellOpen();
    _getBellBtn->Owner().SetActive(open);
    _getBellObj->SetActive(open);
    // The crystal button is left as it is: it does not depend on this offer.
    if (!open) return;
    if (bells.IsInCd()) {
        _cdTime->SetActive(true);
        // An update can arrive during a countdown, and two of them would write to the same text.
        _cdCoroutine.Stop();
        _cdCoroutine = StartRoutine(StartCountDown());
    } else {
        _cdTime->SetActive(false);
    }
    const bool free = bells.IsBellFree();
    _textFree->SetActive(free);
    _textAd->SetActive(!free);
}

Routine WheelWindow::StartCountDown() {
    int passed = BellPackManager::Instance().GetCountDown();
    for (;;) {
        // The elapsed seconds are read once and then counted here. At exactly the limit the text
        // shows 00 for one more second, and the next pass hides it.
        if (passed > BellPackManager::kCountDownSeconds || passed < 0) {
            _cdTime->SetActive(false);
            co_return;
        }
        _textTime->SetText(Format(Translate("剩余时间:00:00:{0:00}"), BellPackManager::kCountDownSeconds - passed));
        ++passed;
        co_await Seconds(1);
    }
}

void WheelWindow::OnGetBtnClick() {
    if (IsSpinning()) return;
    auto config = std::make_shared<PopUpApplyBuyBellsConfig>();
    // Asked again at the click rather than taken from the button's words, which date from the last
    // update.
    config->Gettype = BellPackManager::Instance().IsBellFree() ? PopUpApplyBuyBellsConfig::Type::Free
                                                               : PopUpApplyBuyBellsConfig::Type::Ad;
    UIManager::Instance()->OpenWindow(UiWindows::PopUpBellPack, config);
}

void WheelWindow::OnCryGetBtnClick() {
    if (IsSpinning()) return;
    // The same threshold as for the lever, but here the crystals buy bells and start no spin.
    if (Balance(CurrencyTypes::CRYSTALS) > kCrystalsForSpin) {
        auto config = std::make_shared<PopUpApplyBuyBellsConfig>();
        config->Gettype = PopUpApplyBuyBellsConfig::Type::Cry;
        UIManager::Instance()->OpenWindow(UiWindows::PopUpBellPack, config);
        return;
    }
    auto config = std::make_shared<NotEnoughBellWindowConfig>();
    // No payment is meant: the callback ignores the item and opens the shop.
    config->CurrencyToShow = {0, CurrencyTypes::XMAS_BELL};
    config->OnClick = [](const CurrencyItem&) { UIManager::Instance()->OpenWindow(UiWindows::Shop); };
    UIManager::Instance()->OpenWindow(UiWindows::PopUpNotEnoughBell, config);
}

}  // namespace Quarn::UI
