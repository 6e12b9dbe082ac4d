/*
 * Drives one card of the parts list, from filling in its level, count and upgrade arrow to telling
 * a tap, a scroll and a pull apart. Unwrapping a part subscribes the card to its level, owned
 * copies and upgrade cards, and later changes redraw the fields through those subscriptions.
 * Whether the part has been seen is read from the user's progress, and it decides if the count and
 * arrow show and if the part can be pulled out. While the button over a new part is up, presses go
 * to it instead of the card. Drags are passed on to the scroll rect by hand.
 */
#include "ui/race/garage/scroll_part_mover_ui.h"

#include <utility>

#include "core/presets/color_presets.h"
#include "core/texts/text_presets.h"
#include "data/catalogue/rover_part_data_item.h"
#include "data/config/game_config.h"
#include "data/progress/core_data.h"
#include "data/progress/user_profile.h"
#include "data/progress/user_progress.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "flow/tutorial/tutorial_manager.h"
#include "rover/garage/rover_constructor.h"
#include "ui/fx/ui_fx_config_storage.h"
#include "ui/fx/ui_fx_manager.h"
#include "ui/kit/gauges.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/motion/upgrade_arrow_animation_ui.h"
#include "ui/race/garage/rover_constructor_screen.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;
using Data::CoreData::BasicUserProgress;

namespace {

constexpr float kNotOwnedAlpha = 0.2f;

}  // namespace

void ScrollPartMoverUI::UnwrapPartInfo() {
    _onActiveSubscriber.Clear();
    Owner().SetName(PartId());
    _face->SetSprite(Kit::CardSprite(Rpdi->Rarity()));
    _uiTextPartLevel->Owner().SetActive(UserPartInfo != nullptr);
    // A part the player does not own has nothing to subscribe to, so the card is drawn once with a
    // count of zero.
    if (!UserPartInfo) {
        SetCount(0);
        UpdateCardsFields();
        return;
    }
    _onActiveSubscriber += UserPartInfo->Level.Subscribe([this](int level) {
        using namespace Presets;
        // Levels are stored from zero and shown from one: level 0 reads as 1.
        _uiTextPartLevel->SetText(TextPresets::GetLocalization(InGameText::CURRENT_LEVEL_SHORT, level + 1));
        UpdateCardsFields();
    });
    // The same sum as in the screen's `OnGridPartsChange`: 3 owned with 2 on the grid shows 1.
    // Here it follows the owned copies, there the grid, so the two must stay alike.
    _onActiveSubscriber += UserPartInfo->Count.Subscribe(
        [this](int owned) { SetCount(owned - RoverConstructor::Instance()->CountOnGrid(PartId())); });
    if (const auto cards = BasicUserProgress().PartCards().Value().ValueOr(PartId())) {
        _onActiveSubscriber += cards->Subscribe([this](int) { UpdateCardsFields(); });
    }
    CheckPartAsShown();
}

void ScrollPartMoverUI::SetCount(int count) {
    // An owned part stays opaque even when its last copy is on the rover; only a part that is not
    // the user's fades at zero.
    _canvasGroup->SetAlpha(count > 0 || IsUserPart ? 1 : kNotOwnedAlpha);
    // Comes before the marker, which reads `Count()`.
    BaseScrollPartMoverUI::SetCount(count);
    UpdateCountMarker();
    OnCountUpdate.Raise();
}

bool ScrollPartMoverUI::IsPartShown() const {
    return std::ranges::count(BasicUserProgress().SeemedParts().Value(), PartId()) > 0;
}

void ScrollPartMoverUI::UpdateCountMarker() {
    _uiTextPartCount->SetText(std::to_string(Count()));
    _parentPartCount->SetActive(UserPartInfo && IsPartShown());
}

void ScrollPartMoverUI::UpdateCardsFields() {
    _shineImage->SetColor(Presets::ColorPresets::GetShadowColorByPartRarity(Rpdi->Rarity()));
    if (IsUserPart && !_arrowIdleAnimation.IsAlive()) {
        // A copied card starts wherever its original's arrow was. By the game's clock, all arrows hop together.
        _imageCanUpgrade->Box().SetAnchoredPosition({0, 0});
        // This method runs on every level and card change, so the tween is made only when none is
        // alive.
        _arrowIdleAnimation = _upgradeArrowAnimator->GetArrowPointerAnimation().SetLoops(Tween::kEndless);
        _arrowIdleAnimation.Seek(static_cast<float>(Time::Now())).Play();
    }
    // Only the picture is switched off; the tween runs on, so an arrow that reappears is still in
    // step with the others.
    _imageCanUpgrade->SetEnabled(BasicUserProgress().IsUpgradeByCardsAvailable(PartId()) && IsPartShown());
}

void ScrollPartMoverUI::CheckPartAsShown() {
    if (!UserPartInfo) return;
    SetNewButtonActive(!IsPartShown());
    // Must follow `SetNewButtonActive`, which clears `_newClick`. That order leaves exactly one
    // listener however often this runs.
    _newClick += _newButton->Clicked.Subscribe([this] { OnNewClicked(); });
    UpdateCountMarker();
}

void ScrollPartMoverUI::SetNewButtonActive(bool isActive) {
    _newClick.Clear();
    _canvasGroup->SetInteractable(isActive);
    _newButton->Owner().SetActive(isActive);
}

void ScrollPartMoverUI::OnNewClicked() {
    SetNewButtonActive(false);
    // The reward flies for a while and the card may be destroyed meanwhile, hence the reference
    // that is tested before use.
    MarkPartAsShown([card = Ref(*this)] {
        if (card) card->ShowFirstDragHint();
    });
    // The part counts as seen by now, so these two calls bring out the count and, if there are
    // cards enough, the arrow.
    UpdateCountMarker();
    UpdateCardsFields();
}

void ScrollPartMoverUI::MarkPartAsShown(std::function<void()> onComplete) {
    // A part already seen pays nothing, and `onComplete` does not run for it.
    if (IsPartShown()) return;
    const GameCurrency::CurrencyItem reward = GameConfig::GetSeemPartReward(Rpdi->Rarity());
    auto flight = Fx::UIFxConfigStorage::Shipped().GetCurrencyRewardConfig(reward, _newButton->Owner().Position());
    // Wraps the callback that came with the flight instead of replacing it; that one runs first.
    flight.CompleteCallback = [before = flight.CompleteCallback, onComplete = std::move(onComplete)] {
        if (before) before();
        if (onComplete) onComplete();
    };
    Fx::UIFxManager::Instance()->GetSequence(std::move(flight)).Play();
    // Recorded at once, not when the flight lands, so a further call during the flight finds the
    // part seen and pays no second reward.
    BasicUserProgress().MakePartSeemed(PartId(), reward);
}

void ScrollPartMoverUI::ShowFirstDragHint() const {
    using Tutorial::TutorialManager;
    using Tutorial::TutorialStep;
    if (!IsRunning() || TutorialManager::IsStepComplete(TutorialStep::SetupWheel)) return;
    const auto& rover = Data::CoreData::BasicUserProfile().RoverDataModel.Value();
    // A part already on the rover needs no hint. The step stays open then, so another new part can
    // still bring the hint up.
    if (rover && std::ranges::count(*rover, PartId(), &Data::DataItem::RoverDataModelElement::ElementID) > 0) return;
    Owner().GetInParents<RoverConstructorScreen>()->MoveHandFromToGridCenter(Owner().Position(), PartPicture());
    TutorialManager::MarkStepComplete(TutorialStep::SetupWheel);
}

void ScrollPartMoverUI::OnPointerDown(const PointerEvent& event) {
    if (!UserPartInfo) return;
    // Comes before the new button's branch, so touching any owned card halts a moving list.
    _scrollRect->StopMovement();
    if (_newButton->IsRunning()) {
        _newButton->OnPointerDown(event);
        return;
    }
    OnPointerDownEVT.Raise(*this);
    BaseScrollPartMoverUI::OnPointerDown(event);
}

void ScrollPartMoverUI::OnPointerUp(const PointerEvent& event) {
    if (!UserPartInfo) return;
    if (_newButton->IsRunning()) {
        _newButton->OnPointerUp(event);
        return;
    }
    // The release after a scroll or a pull is no tap and opens nothing, but the base class hears
    // of every release that gets this far.
    if (IsTap(event)) {
        Audio::PlayInterfaceSound(Audio::AudioClipsEnum::BaseClick);
        OpenPartWindow();
        OnPointerUpEVT.Raise(*this);
    }
    BaseScrollPartMoverUI::OnPointerUp(event);
}

// Ownership is not checked, so the list can also be scrolled by the cards of parts the player
// lacks.
void ScrollPartMoverUI::OnBeginDrag(const PointerEvent& event) {
    _scrollRect->OnBeginDrag(event);
}

void ScrollPartMoverUI::OnDrag(const PointerEvent& event) {
    BaseScrollPartMoverUI::OnDrag(event);
    const bool isAlongList = std::abs(event.delta.y) > std::abs(event.delta.x);
    // A move of (3, -10) scrolls, one of (10, -3) does not. Beyond the panel only an unavailable
    // part goes on scrolling, and once a part is being dragged the list stays still.
    if (isAlongList && !IsDragPart() && (ItemsPanelRect->ContainsScreenPoint(event.position) || !IsAvailable())) {
        _scrollRect->OnDrag(event);
    }
}

void ScrollPartMoverUI::OnEndDrag(const PointerEvent& event) {
    PutDraggablePart();
    _scrollRect->OnEndDrag(event);
}

void ScrollPartMoverUI::OnPullPartFromPanel(const PointerEvent& event) {
    if (!IsPartShown()) return;
    BaseScrollPartMoverUI::OnPullPartFromPanel(event);
    // Ends the list's own drag as the part leaves the panel, so that the list does not go on
    // following the finger.
    _scrollRect->OnEndDrag(event);
}

// With `onPointerDownEnd` set, a tap calls `used` twice, on the press and again on the release, so
// `used` has to bear a second call.
Subscriptions ScrollPartMoverUI::HookTutorial(bool onPointerDownEnd, std::function<void()> used) {
    const auto onUse = [used](ScrollPartMoverUI&) { used(); };
    Subscriptions hooks;
    hooks += OnPointerUpEVT.Subscribe(onUse);
    if (onPointerDownEnd) hooks += OnPointerDownEVT.Subscribe(onUse);
    return hooks;
}

}  // namespace Quarn::UI
