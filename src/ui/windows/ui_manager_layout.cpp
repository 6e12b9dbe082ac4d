/*
 * Builds the object tree of the interface and fixes what is drawn in front of what. Create makes
 * the root and Build fills it from back to front, since later siblings are drawn over earlier
 * ones. Windows may be added in any order: AddWindowObject uses DrawRank to slot each one in among
 * those already present. UIManager::IsCovered relies on that sibling order to tell which windows
 * lie above an object.
 */
#include <algorithm>
#include <stdexcept>

#include "ui/fx/ui_fx_manager.h"
#include "ui/kit/kit.h"
#include "ui/layout/resolution_change_checker.h"
#include "ui/popups/pop_up_quit_game.h"
#include "ui/popups/pop_up_unsaved_progress.h"
#include "ui/text/inline_sprites.h"
#include "ui/tips/tip_manager.h"
#include "ui/tips/tooltip_ui.h"
#include "ui/top_panel/top_panel.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

/// From back to front. A window stands after every window that can stay open below it.
constexpr UiWindows kDrawOrder[] = {
    // The race
    UiWindows::Repair, UiWindows::Pause, UiWindows::ContinueFromCheckPoint, UiWindows::PopRefuelEnergy,
    UiWindows::PreFinishWindow, UiWindows::RaceStats,
    // Pages of the menu
    UiWindows::Settings, UiWindows::Missions, UiWindows::StarRoad, UiWindows::DailyActivities, UiWindows::PilotInfo,
    UiWindows::PilotStats, UiWindows::PartProgression, UiWindows::PartDoubling, UiWindows::Wheel, UiWindows::Shop,
    // Pop-ups
    UiWindows::PopUpHint, UiWindows::PopUpSelectLanguage, UiWindows::PopUpExchange, UiWindows::WithdrawConsent,
    UiWindows::PopUpFirstPack, UiWindows::PopUpNewPeoplePack, UiWindows::PopUpProtoPack, UiWindows::PopUpSporterPack,
    UiWindows::PopUpApplyBuyStarPass, UiWindows::PopUpApplyBuyWeekly, UiWindows::PopUpApplyBuyDaily,
    UiWindows::PopUpApplyBuyCoins, UiWindows::PopUpBuyChest, UiWindows::PopUpBellPack, UiWindows::PopUpNotEnoughBell,
    UiWindows::PopUpNotEnoughResources,
    // Rewards
    UiWindows::UpdateRewardWindow, UiWindows::RewardApply, UiWindows::ChestReward, UiWindows::RewardWindow,
    UiWindows::SingleItemOffer,
    // Questions that come before everything else
    UiWindows::RestoreProfileWindow, UiWindows::GDPR, UiWindows::PopUpUpdateGameFromStore, UiWindows::PopUpQuitGame,
    // A quit that would lose progress is held back by this, which may come from any of the others.
    UiWindows::PopUpUnsavedProgress};

std::ptrdiff_t DrawRank(UiWindows id) {
    // An id that is not in the list gets the list's length as its rank, and so stands in front of
    // every listed window.
    return std::ranges::find(kDrawOrder, id) - std::begin(kDrawOrder);
}

Object& AddViewObject(Object& layer, const std::string& name) {
    Object& view = AddBox(layer, name, At::Fill()).Owner();
    // Views start switched off; WindowProcessing takes a queued window whose object is on for one
    // still closing and holds the queue.
    view.SetActive(false);
    // ViewUI::Open sets the alpha of this group to 1 on a forced opening.
    view.Add<CanvasGroup>();
    return view;
}

}  // namespace

UIManager& UIManager::Create() {
    UseInlineIcons();
    return *Object::Build("UI", nullptr, [](Object& root) { root.Add<UIManager>().Build(); }).Get<UIManager>();
}

void UIManager::Build() {
    // The canvas comes first, as the resolution checker on the next line takes it.
    _parentCanvas = Owner().Add<Canvas>(CanvasOrder::kInterface);
    ResolutionChangeChecker::Instance()->AddCanvas(*_parentCanvas);
    _screensLayer = AddBox(*this, "Screens", At::Fill()).Owner();
    _windowsLayer = AddBox(*this, "Windows", At::Fill()).Owner();
    _topPanel = TopPanel::Create(Owner());
    _effectsLayer = AddBox(*this, "Effects", At::Fill()).Owner();
    Fx::UIFxManager::Create(*_effectsLayer);
    _tipManager = TipManager::Create(Owner());
    // The tip manager gets callbacks that hold a checked reference, so once this manager is gone
    // they answer false.
    _tipManager->IsCovered = [self = Ref(*this)](const Object& object) { return self && self->IsCovered(object); };
    _tipManager->IsLifted = [self = Ref(*this)](const Object& object) { return self && self->IsLifted(object); };
    _tooltipUI = TooltipUI::Create(Owner());
    // Added last, so the spinner is drawn over everything built above, tips and tooltip included.
    _blockScreenIcon = AddIcon(*this, "BlockIcon", At::Centre(150, 150), "spinner").Owner();
    _blockScreenIcon->SetActive(false);

    AddWindow<PopUpQuitGame>(UiWindows::PopUpQuitGame);
    AddWindow<PopUpUnsavedProgress>(UiWindows::PopUpUnsavedProgress);
}

Object& UIManager::AddWindowObject(UiWindows id) {
    if (_windows.contains(id)) throw std::logic_error("UIManager: a second window for " + EnumName(id));
    // Counts the windows that belong behind the new one, and that count is its sibling index.
    // Build adds the quit and unsaved-progress pop-ups first; Settings, added next, ranks below
    // both, gets 0 and pushes them up. Because of `<=`, windows of equal rank keep the order in
    // which they were added.
    const auto below =
        std::ranges::count_if(_windows, [id](const auto& other) { return DrawRank(other.first) <= DrawRank(id); });
    Object& window = AddViewObject(*_windowsLayer, EnumName(id));
    window.SetSiblingIndex(static_cast<int>(below));
    return window;
}

Object& UIManager::AddScreenObject(UiScreens id) {
    // Screens have no rank and no test for duplicates; they keep the order in which they are
    // added.
    return AddViewObject(*_screensLayer, EnumName(id) + "Screen");
}

}  // namespace Quarn::UI
