// The garage's parts list.
#include <algorithm>

#include "data/catalogue/reward_road_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/reactive/timers.h"
#include "flow/tutorial/tutorial_manager.h"
#include "rover/garage/rover_constructor.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/motion/upgrade_arrow_animation_ui.h"
#include "ui/race/garage/parts_category_select_ui.h"
#include "ui/race/garage/rover_constructor_screen.h"
#include "ui/race/garage/scroll_part_mover_ui.h"
#include "ui/race/garage/task_list_container_ui.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/notification_mark.h"

namespace Quarn::UI {

using namespace Engine;
using Data::CoreData::BasicUserProgress;

namespace {

/// The part whose first upgrade the tutorial leads through.
constexpr char kBasicWheel[] = "part_terra_wheel_basic";
constexpr int kArrowLoops = 99999;

using enum RoverPartCategories;
/// In the order of the tabs. Cargo has a list of its own.
const PartsCategorySelectUI::Categories kTabCategories[] = {
    {Cockpit}, {Wheel}, {Battery}, {None, RoverPartCategories::Engine, Turbine, Exhaust, Gyroscope}, {Frame}};

// Counts the entries by part id, so another copy of a part the player already has does not change
// the result.
std::size_t OwnedPartCount() {
    return BasicUserProgress().RoverParts().Value().size();
}

}  // namespace

// Clearing first means a second call replaces the frame check and the grid subscriptions instead
// of doubling them. The cards are made before the grid is listened to, so that a change has a card
// to find.
void RoverConstructorScreen::InitConstructorParts() {
    _partScrollSubscriber.Clear();
    InstancePartsScroll();
    // The lambda carries the last count between frames, hence `mutable`. Going from 7 owned parts
    // to 8 stores 8 and rebuilds the list once; the next frame compares 8 with 8 and does nothing.
    // New levels and copies need no rebuild, because the cards subscribe to those themselves.
    _partScrollSubscriber += Timers::EveryFrame([this, count = OwnedPartCount()]() mutable {
        if (std::exchange(count, OwnedPartCount()) != OwnedPartCount()) InstancePartsScroll();
    });
    SubscribeToChangePartsOnGrid();
}

void RoverConstructorScreen::InstancePartsScroll() {
    // Tabs and category sets are paired by index alone, so a tab added to one array needs its set
    // at the same place in the other.
    static_assert(std::size(kTabCategories) == kTabCount);
    ScrollPartsViews.clear();
    for (std::size_t tab = 0; tab < kTabCount; ++tab) {
        for (ScrollPartMoverUI* card : _uiContainerPartsCategoryButtons[tab]->UpdateData(kTabCategories[tab])) {
            ScrollPartsViews.Add(card->PartId(), card);
        }
    }
}

// A removal reports zero whatever count the event carries. The closing call sets the delete button
// for the parts already on the grid, without waiting for a change.
void RoverConstructorScreen::SubscribeToChangePartsOnGrid() {
    const auto& counts = RoverConstructor::Instance()->CountOfElementAsObservable();
    const auto onCount = [this](const std::string& id, int count) { OnGridPartsChange(id, count); };
    _partScrollSubscriber += counts.Added.Subscribe(onCount);
    _partScrollSubscriber += counts.Replaced.Subscribe(onCount);
    _partScrollSubscriber += counts.Removed.Subscribe([this](const std::string& id, int) { OnGridPartsChange(id, 0); });
    ShowRoverDeleteWhenItClears();
}

void RoverConstructorScreen::ShowRoverDeleteWhenItClears() {
    // Clearing takes every part but the cockpit: on a rover of nothing else the button would do nothing.
    const auto& counts = RoverConstructor::Instance()->CountOfElementAsObservable();
    // Entries with a count of zero are passed over, and an id missing from the catalogue counts as
    // a part that can be cleared. A cockpit with two wheels gives true, a cockpit alone false.
    const bool clears = std::ranges::any_of(counts, [](const auto& entry) {
        const auto* part = Data::RoverPartsManager::Instance().GetPartByID(entry.first);
        return entry.second > 0 && !(part && Data::RoverPartsManager::IsCockpit(*part));
    });
    _uiButtonRoverDelete->Owner().SetActive(clears);
}

void RoverConstructorScreen::OnGridPartsChange(const std::string& key, int partsOnGrid) {
    CheckPlayButtonStatus();
    ShowRoverDeleteWhenItClears();
    // An id without a card still updates the play and delete buttons above; only the count is
    // skipped.
    if (ScrollPartMoverUI* card = GetPartMover(key)) {
        const auto* owned = BasicUserProgress().GetRoverPartProgressByID(key);
        // The card shows the copies left to place: 3 owned with 1 on the grid gives 2. A part
        // without a progress entry counts as a single copy, so placing it gives 0.
        card->SetCount((owned ? owned->Count.Value() : 1) - partsOnGrid);
    }
}

// Gives null for an id that has no card; callers test for that.
ScrollPartMoverUI* RoverConstructorScreen::GetPartMover(const std::string& rmeID) const {
    return ScrollPartsViews.ValueOr(rmeID);
}

// Finds where a part belongs on the screen at this moment. Without a card that is its place in the
// task list, with the parts list open its card or tab, and otherwise the parts button.
Vec2 RoverConstructorScreen::GetPartScreenHomePosition(const std::string& rmeID) const {
    const ScrollPartMoverUI* card = GetPartMover(rmeID);
    if (!card) return _uiContainerTasks->GetTaskUiHomePosition(rmeID);
    if (_constructorScreenState == ConstructorScreenStateType::Parts) {
        for (const PartsCategorySelectUI* tab : _uiContainerPartsCategoryButtons) {
            if (!tab->PartInCurrentCategory(rmeID)) continue;
            // A tab that is not selected answers with its header in place of the card.
            if (!tab->IsSelected()) return tab->HeaderPosition();
            const Rect view = _partsScroll->Viewport().WorldBounds();
            // A card scrolled out of view gives the nearest point on the viewport's edge: with a
            // view from 100 to 900 in height, a card at 1200 gives 900.
            return glm::clamp(card->PartImageRect(), view.min, view.max);
        }
    }
    return _partsButton->Box().WorldCentre();
}

void RoverConstructorScreen::SetPartsScrollEnable(bool scrollEnabled) {
    _partsScroll->SetEnabled(scrollEnabled);
}

// Stops at the first unseen card in the map's order, so that a single scroll routine is started
// per call.
void RoverConstructorScreen::ScrollToUnseenPart() {
    for (const auto& [id, card] : ScrollPartsViews) {
        if (card->IsPartShown()) continue;
        StartRoutine(DelayedScroll(card));
        return;
    }
}

Routine RoverConstructorScreen::DelayedScroll(Ref<ScrollPartMoverUI> highlightedElement) {
    const auto tab = std::ranges::find_if(_uiContainerPartsCategoryButtons, [&](const PartsCategorySelectUI* each) {
        return each->IsPartContains(*highlightedElement);
    });
    // The tab has to be open before anything is measured, and the wait for the frame's end lets
    // the layout take up the change. Measured earlier, the card's position could be that of the
    // closed tab.
    if (tab != _uiContainerPartsCategoryButtons.end()) co_await (*tab)->SetCategoryStateInstant(true);
    co_await EndOfFrame();

    UiRect& content = *_partsScroll->Content();
    const UiRect& card = RectOf(*highlightedElement);
    const float belowTop = content.LocalRect().max.y - content.ScreenToLocal(card.WorldCentre()).y;
    // Leaves half the screen's spare height above the card's centre. With the centre 1500 below
    // the content's top, a screen 1080 high and a card 220 high, this is 1500 - 430 = 1070.
    const float wanted = belowTop - (RectOf(*this).Height() - card.Height()) / 2;
    const float farthest = content.Height() - _partsScroll->Viewport().Height();
    // Speed left over from a fling would carry the list away from the position set next.
    _partsScroll->StopMovement();
    // Zero is applied last, because content shorter than the viewport makes `farthest` negative,
    // and the list must then rest at its top.
    content.SetAnchoredPosition({0, std::max(0.0f, std::min(wanted, farthest))});
}

void RoverConstructorScreen::SetupPartsNotification() {
    const Data::UserProgress& progress = BasicUserProgress();
    // The wheel needs both cards and currencies, since the tutorial leads through the upgrade
    // itself. The arrow further down asks for cards alone, so it can show when the player cannot
    // yet pay.
    const bool canUpgradeWheel = progress.IsRoverPartOwn(kBasicWheel) &&
                                 progress.IsUpgradeByCardsAvailable(kBasicWheel) &&
                                 progress.IsUpgradeByCurrenciesAvailable(kBasicWheel);
    _partsNotificationMark->AllowTip =
        (canUpgradeWheel || Data::RewardRoadManager::Instance().IsAnyRoverPartClaimed()) && CanShowTips() &&
        !IsFirstLaunch();
    // The step starts from the main state only; in the parts state the call still refreshes the
    // tip and the arrow.
    if (canUpgradeWheel && _constructorScreenState == ConstructorScreenStateType::Main) {
        Tutorial::TutorialManager::Instance()->Step(Tutorial::TutorialStep::WheelBasicUpgradeStart);
    }

    const bool canUpgradeAny = std::ranges::any_of(progress.RoverParts().Value().Keys(), [&](const std::string& id) {
        return progress.IsUpgradeByCardsAvailable(id);
    });
    _partsUpgradeAvailable->Owner().SetActive(canUpgradeAny);
    if (!canUpgradeAny) {
        // Rewound, so that the next loop starts from the arrow's own place.
        _partsUpgradeSequence.Rewind().Kill();
    } else if (!_partsUpgradeSequence.IsAlive()) {
        // Started only when no sequence is alive, so repeated calls neither restart the arrow nor
        // stack a second animation on it.
        _partsUpgradeSequence = _partsUpgradeAvailable->GetArrowPointerAnimation().SetLoops(kArrowLoops).Play();
    }
}

}  // namespace Quarn::UI
