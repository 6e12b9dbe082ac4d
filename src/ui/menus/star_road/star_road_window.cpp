/*
 * Builds the road once from templates and then repaints it from the player's progress. The views
 * and markers are filed in maps by star threshold, and the update methods find them there again.
 * Open and the star pass event run the whole Refresh, while Maximize repeats only the rewards and
 * the lock. The event listener is on only between Open and Close.
 */
#include "ui/menus/star_road/star_road_window.h"

#include <ranges>

#include "core/presets/prefs_presets.h"
#include "core/texts/text_presets.h"
#include "data/catalogue/reward_road_manager.h"
#include "data/prefs/player_prefs_helper.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "flow/game_manager.h"
#include "sdk/lumo_sdk.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/star_road/planet_title_ui.h"
#include "ui/menus/star_road/star_road_rewards.h"
#include "ui/menus/star_road/star_road_stage_view.h"
#include "ui/widgets/sprite_helper_ui.h"
#include "ui/widgets/star_road_marker_ui.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

using Corvane::Event::EventID;
using Data::CompositeResource;
using Data::RewardRoadManager;
using Lumo::LumoSdk;
using Lumo::LumoSdkExtension::TryShowInters;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

Data::UserProgress& Progress() {
    return Data::CoreData::BasicUserProgress();
}

/// A copy of the template, shown, in the stage's slot.
template <class T>
Ref<BaseStarRoadRewardUI> PlaceCopy(const T& original, StarRoadStageView& stage, bool isPrem) {
    // The copy starts under the stage and PutReward then moves it into a slot. The reward
    // templates are inactive, so without SetActive the copy would stay hidden.
    T& copy = Instantiate(original, &stage.Owner());
    copy.Owner().SetName("Reward");
    copy.Owner().SetActive(true);
    stage.PutReward(*copy.Owner().template Get<UiRect>(), isPrem);
    return Ref<BaseStarRoadRewardUI>(copy);
}

}  // namespace

void StarRoadWindow::OnCreate() {
    WindowUI::OnCreate();
    _listener.emplace(*this, true);
    // The listener is created once but stays off until Open, so a window that was never opened
    // does not refresh itself on events.
    _listener->DisableAll();
    _topPanelState.ShowBackButton = true;
    _topPanelState.OnBackButtonClicked = [this] { Close(); };
    _topPanelState.WindowTitle = InGameText::WINDOW_PROGRESS_HEADER_NEW;
    // Needs the templates and the stage height that Build has set.
    BuildRoad();
}

void StarRoadWindow::OnDestroy() {
    WindowUI::OnDestroy();
    if (_listener.has_value()) _listener->Dispose();
}

void StarRoadWindow::BuildRoad() {
    const RewardRoadManager& road = RewardRoadManager::Instance();
    const auto& free = road.StarRoadResources();
    const auto& premium = road.StarRoadResourcesPrem();
    // The bar's ends lie half a stage below the first stage's marker and on the last one's, so that a value of b/n
    // stands on the marker of the b-th stage.
    const float n = static_cast<float>(free.size());
    // The stages hang from the road's top and the bar stands on its bottom. With 10 stages of 236
    // the road is 2478 high and the stages begin at 118, so the first marker is at 236 and the
    // last at 2360, exactly where the bar ends. Changing one of the three heights alone moves the
    // markers off the bar's values.
    _stages->SetHeight(n * _stageHeight);
    _starRoadMarkersSlider->Box().SetHeight(n * _stageHeight);
    _road->SetHeight((n + 0.5f) * _stageHeight);

    std::vector<const RewardRoadManager::Stages::value_type*> stages;
    for (const auto& entry : free) stages.push_back(&entry);
    // The column puts its first child at the top, so the highest threshold has to be created
    // first.
    for (const auto* entry : std::views::reverse(stages)) {
        const auto& [stars, bundle] = *entry;
        StarRoadStageView& stage = Instantiate(*_stageContainerPrototype, &_stages->Owner());
        stage.Owner().SetName(Format("Stage{0}", stars));
        stage.Owner().SetActive(true);

        StarRoadMarkerUI& marker = Instantiate(*_starRoadMarkerPrototype, &stage.Owner());
        marker.Owner().SetName("Marker");
        marker.Owner().SetActive(true);
        stage.PutMark(*marker.Owner().Get<UiRect>());
        _starRoadMarkersList[stars] = marker;

        Ref<BaseStarRoadRewardUI> freeView;
        // A slot shows one kind of reward, and the first match wins: a bundle with both currency
        // and a part pack appears as currency.
        if (!bundle.CurrencyItems().empty()) {
            freeView = PlaceCopy(*_currencyDefaultPrototype, stage, false);
        } else if (!bundle.Missions().empty()) {
            freeView = PlaceCopy(*_planetDefaultRewardPrototype, stage, false);
        } else if (!bundle.PartPacks().empty()) {
            freeView = PlaceCopy(*_partPackDefaultPrototype, stage, false);
        } else if (!bundle.RoverPartCards().empty()) {
            freeView = PlaceCopy(*_partDefaultRewardPrototype, stage, false);
        } else {
            Log::Warning(Format("StarRoadWindow: the free stage of {0} stars has nothing to show", stars));
        }
        // Only filled references are stored, so loops over the map can use each view without a
        // check. A stage with nothing to show still keeps its row and marker.
        if (freeView) _starRoadDefaultRewardsList[stars] = freeView;

        // The rows follow the free track, so a premium threshold that the free track lacks gets no
        // view. The result is null when the premium track lacks this one, and that ends in the
        // same warning as a bundle without currency or part cards.
        const CompositeResource* paid = premium.Find(stars);
        Ref<BaseStarRoadRewardUI> paidView;
        if (paid && !paid->CurrencyItems().empty()) {
            paidView = PlaceCopy(*_currencyPremiumPrototype, stage, true);
        } else if (paid && !paid->RoverPartCards().empty()) {
            paidView = PlaceCopy(*_partPremiumRewardPrototype, stage, true);
        } else {
            Log::Warning(Format("StarRoadWindow: the star pass stage of {0} stars has nothing to show", stars));
        }
        if (paidView) _starRoadPremiumRewardsList[stars] = paidView;
    }
    // Puts the handle after its siblings, so that the knob draws over the fill.
    _starRoadMarkersSlider->Handle()->Owner().SetAsLastSibling();
}

void StarRoadWindow::InitTextFields() {
    _starPassText->SetText(GetLocalization(InGameText::STAR_PASS));
    _freeText->SetText(GetLocalization(InGameText::FREE));
}

void StarRoadWindow::InitButtons() {
    // The click only opens the purchase window. The change comes back later through
    // ActiveStarPassSuccess, which refreshes this one.
    BindClick(_activateStarPassButton, [] {
        UIManager::Instance()->OpenWindow(UiWindows::PopUpApplyBuyStarPass, std::make_shared<BaseWindowConfig>());
    });
}

void StarRoadWindow::Open(bool isForce) {
    WindowUI::Open(isForce);
    // Paired with OpenMainCameraRenderer in Close. There may be no game manager, and then both are
    // skipped.
    if (const auto game = GameManager::Find()) game->CloseMainCameraRenderer();
    if (_listener.has_value()) _listener->EnableAll();
    Refresh();
    TryShowInters(LumoSdk::Instance(), Lumo::IntersScene::star_road);
    Lumo::LumoSdkExtension::DotPanelEvent(Lumo::LumoSdk::Instance(), "通行证");
}

void StarRoadWindow::Close() {
    WindowUI::Close();
    if (const auto game = GameManager::Find()) game->OpenMainCameraRenderer();
    if (_listener.has_value()) _listener->DisableAll();
    TryShowInters(LumoSdk::Instance(), Lumo::IntersScene::star_back_main);
    Lumo::LumoSdkExtension::DotPanelEvent(Lumo::LumoSdk::Instance(), "主界面");
}

void StarRoadWindow::Maximize(bool withAnimation) {
    WindowUI::Maximize(withAnimation);
    // The list is not scrolled here, so it stays where the player left it when a window above
    // closes.
    UpdateRoad();
    PlayStarPassAnimation();
}

std::vector<EventID> StarRoadWindow::EventList() const {
    return {EventID::ActiveStarPassSuccess};
}

void StarRoadWindow::HandleEvent(EventID /*eventId*/, const std::any& /*data*/) {
    // The window subscribes to a single event, so the id needs no check.
    Refresh();
}

void StarRoadWindow::Refresh() {
    UpdateSlider();
    UpdateRoad();
    ScrollToCurrentStage();
    UpdateStarPassPanel();
    PlayStarPassAnimation();
}

void StarRoadWindow::UpdateSlider() {
    const RewardRoadManager& road = RewardRoadManager::Instance();
    const int stars = Progress().CollectedStars().Value();
    _fictiveFill->SetActive(stars > 0);
    _starRoadMarkersSlider->Handle()->Owner().SetActive(stars > 0);
    const auto& stages = road.StarRoadResources();
    const float n = static_cast<float>(stages.size());
    // Counts the thresholds already reached, then adds the share of the way to the next. With
    // thresholds 10, 20 and 30 and 15 stars, one is reached; if the current stage runs from 10 to
    // 20, the share is 0.5 and the value is 1.5 / 3 = 0.5, midway between the first two markers.
    // Equal ends give a share of 0 and avoid a division by zero.
    int reached = 0;
    for (const auto& [threshold, bundle] : stages) reached += threshold <= stars ? 1 : 0;
    const auto [previous, next] = road.CurrentRoadStage();
    const float between =
        previous == next ? 0 : Clamp01(static_cast<float>(stars - previous) / static_cast<float>(next - previous));
    _starRoadMarkersSlider->SetNormalizedValue(n > 0 ? (static_cast<float>(reached) + between) / n : 0);
    _starsCount->SetText(std::to_string(stars));
}

void StarRoadWindow::UpdateRoad() {
    Data::UserProgress& progress = Progress();
    const RewardRoadManager& road = RewardRoadManager::Instance();
    UiRect* tooltip = _tooltip.Get();
    // The two tracks differ only in this source: where a reward is looked up, which set records
    // the opened ones and which sprites stand for currencies.
    const BaseStarRoadRewardUI::RewardSource free{
        .GetStarRoadReward = [&progress](int stars) { return progress.GetStarroadReward(stars); },
        .OpenedRewards = &progress.OpenedStarsRewards(),
        .GetSprite = &SpriteHelperUI::GetCurrencySpriteMiniPack};
    for (const auto& stage : road.StarRoadResources()) {
        // BuildRoad leaves out stages that have nothing to show, so a missing view is normal here.
        if (const auto view = _starRoadDefaultRewardsList.find(stage.first); view != _starRoadDefaultRewardsList.end())
            view->second->UpdateValues(stage.first, stage, free, tooltip);
        if (const auto marker = _starRoadMarkersList.find(stage.first); marker != _starRoadMarkersList.end())
            marker->second->Init(stage.first);
    }
    const BaseStarRoadRewardUI::RewardSource premium{
        .GetStarRoadReward = [&progress](int stars) { return progress.GetStarroadPremReward(stars); },
        .OpenedRewards = &progress.OpenedStarsPremRewards(),
        .GetSprite = &SpriteHelperUI::GetRewardSpriteStarRoadPrem};
    for (const auto& stage : road.StarRoadResourcesPrem()) {
        if (const auto view = _starRoadPremiumRewardsList.find(stage.first); view != _starRoadPremiumRewardsList.end())
            view->second->UpdateValues(stage.first, stage, premium, tooltip);
    }
}

void StarRoadWindow::ScrollToCurrentStage() {
    const int n = static_cast<int>(RewardRoadManager::Instance().StarRoadResources().size());
    // The index serves as the count of claimed stages. With 11 stages and 5 claimed the position
    // is 5 / 10 = 0.5, and with none claimed it is 0, the bottom. A road of one stage or none has
    // nothing to divide by and also takes 0.
    const int claimed = RewardRoadManager::Instance().BarStage().index;
    // With every stage claimed the count reaches n, one past the last stage; the view stops at the top.
    const float position = n > 1 ? Clamp01(static_cast<float>(claimed) / static_cast<float>(n - 1)) : 0;
    _scroll->SetNormalizedPosition(position, kVertical);
}

void StarRoadWindow::UpdateStarPassPanel() {
    const bool active = Progress().HasStarPass();
    _starPassStateText->SetText(GetLocalization(active ? InGameText::ACTIVATED : InGameText::ACTIVATE));
    if (active) _uiImageStarPassButton->SetAlpha(0);
    _uiLightLineStarPassButton->SetActive(!active);
    // The button and the info row occupy the same place in the panel, so exactly one of them must
    // be active.
    _activateStarPassButton->Owner().SetActive(!active);
    _uiLayoutHorizontalStarPassInfo->Owner().SetActive(active);
    _starPassParticles->SetActive(active);
    _starPassText->SetColor(active ? _uiColorStarPass : Color());
    _starPassStateText->SetColor(active ? _uiColorStarPassIsActive : Color());
}

void StarRoadWindow::PlayStarPassAnimation() {
    const bool active = Progress().HasStarPass();
    // There are three cases. Without the pass the premium views are locked; with the pass and the
    // animation already played they are unlocked at once; with the pass for the first time the
    // unlocking is animated.
    if (!active || HasAnimationIsPlayed()) {
        for (const auto& [stars, view] : _starRoadPremiumRewardsList) view->SetIsLocked(!active);
        return;
    }
    for (const auto& [stars, view] : _starRoadPremiumRewardsList) view->AnimateLock();
    // Marked as soon as the animation starts, so the next call takes the plain branch above and
    // does not start it again.
    MarkAnimationAsPlayed();
}

bool StarRoadWindow::HasAnimationIsPlayed() {
    // Only the presence of the key counts, not the value stored under it.
    return PlayerPrefsHelper::HasPlayerPrefs(Presets::PrefsPresets::StarPassAnimationIsPlayed);
}

bool StarRoadWindow::MarkAnimationAsPlayed() {
    if (HasAnimationIsPlayed()) return true;
    PlayerPrefsHelper::SetPlayerPrefs(Presets::PrefsPresets::StarPassAnimationIsPlayed, true);
    return false;
}

}  // namespace Quarn::UI
