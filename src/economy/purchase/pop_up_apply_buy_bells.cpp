/*
 * Confirms a pack of bells and hands the grant to BellPackManager. The configuration's type picks
 * both the button's label and the path taken on a tap. The crystal and free packs finish at once,
 * while the advert path finishes in a callback that may come after the window is gone.
 */
#include "economy/purchase/pop_up_apply_buy_bells.h"

#include "core/events/event_center.h"
#include "core/texts/text_presets.h"
#include "data/currency/currency_manager.h"
#include "economy/bells/bell_pack_manager.h"
#include "sdk/lumo_sdk.h"
#include "sdk/lumo_sdk_extension.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;
using Type = PopUpApplyBuyBellsConfig::Type;

void PopUpApplyBuyBells::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    BasePopUpApply::SetWindowConfig(config);
    // A configuration of another type, or null, leaves the last one in place. As the field starts
    // with a default object, _popUpContent is never null.
    if (auto bells = std::dynamic_pointer_cast<PopUpApplyBuyBellsConfig>(config)) _popUpContent = std::move(bells);
}

void PopUpApplyBuyBells::Open(bool isForce) {
    BasePopUpApply::Open(isForce);
    // Frees the button on each opening, whatever an earlier advert left behind.
    _isClick = false;
    Audio::PlayInterfaceSound(Audio::AudioClipsEnum::IncorrectAction);
}

void PopUpApplyBuyBells::InitTextFields() {
    _uiTextHeader->SetText(GetLocalization(InGameText::XMAS_BELL));
    // The two labels share one button, so each case shows its own and hides the other. The window
    // is reused, and the last opening may have been of the other kind.
    switch (_popUpContent->Gettype) {
        case Type::Cry:
            _uiTextApplyCry->Owner().SetActive(true);
            _uiTextApply->Owner().SetActive(false);
            // In the player's language: the default one would show Chinese on an English button.
            _uiTextApplyCry->SetText(
                GetLocalization(InGameText::XMAS_BELLS_CRYSTALS, Backend::LocalService::kBellPackPrice.Price()));
            _uiTextCount->SetText(std::to_string(BellPackManager::GetBellByCryReward));
            break;
        case Type::Free:
        case Type::Ad:
            _uiTextApplyCry->Owner().SetActive(false);
            _uiTextApply->Owner().SetActive(true);
            _uiTextApply->SetText(
                GetLocalization(_popUpContent->Gettype == Type::Free ? InGameText::FREE : InGameText::WATCH_ADS));
            _uiTextCount->SetText(std::to_string(BellPackManager::GetBellReward));
            break;
    }
}

void PopUpApplyBuyBells::OnApplyClick() {
    // Only the advert path sets this flag, and it keeps a second tap from starting another advert.
    if (_isClick) return;
    BellPackManager& bells = BellPackManager::Instance();
    switch (_popUpContent->Gettype) {
        case Type::Cry:
            // The service pays first, so a refused pack leaves the live balance as it was.
            bells.HandleBellReward(true, BellPackManager::GetBellByCryReward, Type::Cry);
            GameCurrency::CurrencyManager::AddCurrency(Backend::LocalService::kBellPackPrice * -1, true);
            Close();
            return;
        case Type::Free:
            bells.HandleBellReward(true, BellPackManager::GetBellReward, Type::Free);
            Close();
            return;
        case Type::Ad: {
            Lumo::LumoSdk& sdk = Lumo::LumoSdk::Instance();
            // With no advert ready the facade shows its toast and calls nothing back: the button stays free.
            if (!sdk.HasVideo()) {
                Lumo::LumoSdkExtension::TryShowVideo(sdk, Lumo::VideoScene::xmas_bell, {});
                return;
            }
            // Set before the advert is asked for, so that a callback that comes at once can still
            // clear it.
            _isClick = true;
            // The callbacks hold this reference and test it before touching the window, which may
            // be destroyed while the advert runs.
            const Ref<PopUpApplyBuyBells> self(*this);
            Lumo::LumoSdkExtension::TryShowVideo(
                sdk, Lumo::VideoScene::xmas_bell,
                [self] {
                    // The advert is counted and the bells are granted before the window is tested,
                    // so the player gets them even if it has gone.
                    BellPackManager& manager = BellPackManager::Instance();
                    manager.SetWatchCount(1, true);
                    if (manager.IsAchieveWatchCount()) {
                        // The count returns to 0 before the grant, so the next pack needs its own
                        // full set of adverts.
                        manager.SetWatchCount(0, false);
                        manager.HandleBellReward(true, BellPackManager::GetBellReward, Type::Ad);
                    } else {
                        // Short of the goal no bells are given here, yet the event still goes out,
                        // so a listener must not take it as proof of a grant.
                        Corvane::Event::EventCenter::Instance().Notice(Corvane::Event::EventID::GetBellPackSuccess);
                    }
                    if (!self) return;
                    self->_isClick = false;
                    self->Close();
                },
                [self] {
                    // Nothing is granted on this path. The window stays open and its button works
                    // again.
                    if (self) self->_isClick = false;
                });
            return;
        }
    }
}

}  // namespace Quarn::UI
