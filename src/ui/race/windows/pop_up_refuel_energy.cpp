#include "ui/race/windows/pop_up_refuel_energy.h"

#include "core/texts/text_presets.h"
#include "core/texts/translate.h"
#include "data/config/game_config.h"
#include "data/currency/currency_manager.h"
#include "data/game_state/game_mode_manager.h"
#include "data/service/local_service.h"
#include "engine/base/log.h"
#include "rover/race/rover_black_box.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

using GameCurrency::CurrencyManager::AddCurrency;
using GameCurrency::CurrencyManager::NeedMoreMoney;
using GameModes::GameModeManager;
using GameModes::GameModeState;
using Lumo::LumoSdk;
using Physics::RoverBlackBox;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

constexpr char kRefuelled[] = "补充成功！";

/// The states in which the race goes on, and the offer still makes sense.
bool IsRaceGoingOn(GameModeState state) {
    using enum GameModeState;
    switch (state) {
        case WAITING_RUN:
        case RUN_GAME:
        case GAME_RUNING:
        case PAUSE:
        case CONTINUE_GAME:
        case REPAIRING:
        case REPAIRED: return true;
        default: return false;
    }
}

int Percent(float factor) {
    return RoundToInt(factor * 100);
}

}  // namespace

void PopUpRefuelEnergy::OnCreate() {
    BasePopUpApply::OnCreate();
    Keep(BtnAd->Clicked.Subscribe([this] { AdRefuel(); }));
    Keep(BtnCost->Clicked.Subscribe([this] { CostRefuel(); }));
    Keep(BtnCancel->Clicked.Subscribe([this] { Cancel(); }));
}

void PopUpRefuelEnergy::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    BasePopUpApply::SetWindowConfig(config);
    _config = std::dynamic_pointer_cast<PopUpRefuelEnergyConfig>(config);
}

void PopUpRefuelEnergy::Open(bool isForce) {
    _isSettled = false;
    _isAdvertRunning = false;
    BasePopUpApply::Open(isForce);
    SetInteractiveButton(true);
    // A finish, a crash or a restart under the pop-up leaves nothing to refuel.
    WindowActiveSubscriber += GameModeManager::Instance()->OnGameStateChangeAction.Subscribe([this](auto state, auto) {
        if (IsRaceGoingOn(state) || !IsActive()) return;
        _isSettled = true;
        _config.reset();
        Close();
    });
    UpdateUI();
    Lumo::LumoSdkExtension::DotEvent(LumoSdk::Instance(), Lumo::ShushuEventName::ui_show,
                                     Lumo::ShushuFieldName::energysupport_ui);
    Lumo::LumoSdkExtension::TryShowInters(LumoSdk::Instance(), Lumo::IntersScene::energy);
}

void PopUpRefuelEnergy::Close() {
    _isSettled = true;
    SetInteractiveButton(false);
    BasePopUpApply::Close();
}

void PopUpRefuelEnergy::SetInteractiveButton(bool isInteractive) {
    BasePopUpApply::SetInteractiveButton(isInteractive);
    BtnAd->SetInteractable(isInteractive);
    BtnAd->SetAnimate(isInteractive);
}

void PopUpRefuelEnergy::UpdateUI() {
    TxtCost->SetText(GameConfig::REFUEL_ENERGY_COST_CRYSTALS.GetFormattedValue(CurrencyIconPosition::Right, 100, true));
    TxtAdFactor->SetText(Format("+ {0}%", Percent(GameConfig::AD_REFUEL_ENERGY_FACTOR)));
    TxtCrystalFactor->SetText(Format("+ {0}%", Percent(GameConfig::CRYSTAL_REFUEL_ENERGY_FACTOR)));
}

void PopUpRefuelEnergy::OnUpdate() {
    // A rover that loses its last battery under the offer has nothing left to fill: the offer withdraws, unpaid, as if
    // declined, and the race ends as the empty battery it now is. Looked at in the frame, not from within the crash.
    WithdrawIfNothingToFill();
}

bool PopUpRefuelEnergy::WithdrawIfNothingToFill() {
    const auto rover = RoverBlackBox::Instance();
    if (!IsAwaitingChoice() || !rover || rover->CanRefuel()) return false;
    Cancel();
    return true;
}

void PopUpRefuelEnergy::AdRefuel() {
    if (!IsAwaitingChoice() || WithdrawIfNothingToFill()) return;
    LumoSdk& sdk = LumoSdk::Instance();
    // A video that pays later holds off every other choice until it ends. With none ready the facade shows its toast
    // and calls nothing, and the offer stays as it was.
    _isAdvertRunning = sdk.HasVideo();
    const Ref<PopUpRefuelEnergy> window(this);
    Lumo::LumoSdkExtension::TryShowVideo(
        sdk, Lumo::VideoScene::refuel_energy,
        [window] {
            if (!window) return;
            window->_isAdvertRunning = false;
            window->Refuel(GameConfig::AD_REFUEL_ENERGY_FACTOR);
        },
        [window] {
            if (window) window->_isAdvertRunning = false;
        });
}

void PopUpRefuelEnergy::CostRefuel() {
    if (!IsAwaitingChoice() || WithdrawIfNothingToFill()) return;
    const GameCurrency::CurrencyItem& price = GameConfig::REFUEL_ENERGY_COST_CRYSTALS;
    if (NeedMoreMoney(price) > 0) {
        UIManager::Instance()->ShowTooltip(GetLocalization(InGameText::NOT_ENOUGH_CRYSTALS),
                                           Vec3(BtnCost->Box().WorldCentre(), 0));
        return;
    }
    if (!RoverBlackBox::Instance()) return;
    AddCurrency(price * -1, true);
    Backend::LocalService::CrystalRefuelEnergy();
    Refuel(GameConfig::CRYSTAL_REFUEL_ENERGY_FACTOR);
}

void PopUpRefuelEnergy::Refuel(float factor) {
    const auto rover = RoverBlackBox::Instance();
    if (_isSettled || !IsActive() || !rover) return;
    if (!rover->CanRefuel()) {
        // The last battery went while the advert played: nothing to fill, and nothing to claim as done.
        Cancel();
        return;
    }
    _isSettled = true;
    rover->RefuelEnergy(factor);
    // After the close, which takes the tooltip of the window away.
    Close();
    UIManager::Instance()->ShowTooltip(Translate(kRefuelled), Vec3(Owner().Get<UiRect>()->WorldCentre(), 0));
}

void PopUpRefuelEnergy::Cancel() {
    if (!IsAwaitingChoice()) return;
    Close();
    Log::Info("取消补充");
    if (const auto config = std::exchange(_config, nullptr); config && config->OnClose) config->OnClose();
}

}  // namespace Quarn::UI
