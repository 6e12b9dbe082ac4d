/*
 * Runs tips from opening to closing and decides when a touch elsewhere ends them. An entity moves
 * through its states in SetState, which tells the handlers first and then borrows, closes or
 * returns a pooled bubble; the bubble's animation reports back to move the entity on. The manager
 * files each entity by state, and from those lists decides whether the fullscreen catcher is
 * needed. Handlers can change states or lists in the middle of this, hence the copies and repeated
 * checks.
 */
#include "ui/tips/tip_manager.h"

#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "ui/kit/elements.h"
#include "ui/tips/ui_tip.h"
#include "ui/tips/ui_transparent_button.h"
#include "ui/widgets/non_drawing_graphic_ui.h"

namespace Quarn::UI {

using namespace Engine;

using enum UITipEntity::UITipEntityState;

namespace {

/// Just above the canvas that draws `object`: a lifted control is drawn by a canvas of its own.
std::optional<int> OrderAbove(const Object& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    return canvas ? std::optional(canvas->EffectiveOrder() + 1) : std::nullopt;
}

}  // namespace

UITipEntity::UITipEntity(TipManager& manager, TipOptions options) : _manager(manager), _options(std::move(options)) {}

void UITipEntity::Open() {
    if (_tip || IsShowing()) return Log::Info("Opening is not allowed");
    SetState(Opening);
}

void UITipEntity::Close(bool force) {
    // Force skips the closing animation and is accepted in any state.
    if (force) return SetState(Closed);
    if (!_tip || (_state != None && _state != Opened)) return Log::Info("Closing is not allowed");
    SetState(Closing);
}

void UITipEntity::SetState(UITipEntityState state) {
    // Setting the current state again does nothing. If the manager is gone, the new state is kept
    // but nobody is told and the bubble is left alone.
    if (std::exchange(_state, state) == state || !_manager) return;
    // The handlers may drop the last other owner, or move on to another state.
    const auto self = shared_from_this();
    // This handler runs before the manager refiles the tip, so ShowingTips still reflects the
    // previous state.
    if (_options.TipStateChanged) _options.TipStateChanged(*this);
    _manager->OnTipStateChanged(*this);
    // A handler that changed the state has already run the whole step for the newer one; going on
    // would act on an outdated state.
    if (_state != state) return;

    if (state == Opening) {
        BorrowBubble();
    } else if (state == Closing) {
        _tip ? _tip->CloseTip(false) : Log::Error("INVESTIGATE! Closing UITipEntity Without UITip");
    } else if (state == Closed && _tip) {
        // Stop the animation and switch the bubble off before the pool can lend it to another tip.
        _tip->CloseTip(true);
        _manager->Pool().ReleasePoolObject(_tip);
    }
}

UITip* UITipEntity::Bubble() const {
    return _tip.Get();
}

void UITipEntity::BorrowBubble() {
    TipOptions options = _options;
    // The bubble keeps these options, so it holds the entity weakly and does not prolong its life.
    options.TipClicked = [weak = weak_from_this(), clicked = _options.TipClicked] {
        if (clicked) clicked();
        // The click handler may have closed the tip already, hence the check. SetState is used
        // because Close(false) would refuse a tip that is still opening.
        if (const auto self = weak.lock(); self && self->IsShowing()) self->SetState(Closing);
    };
    _tip = _manager->Pool().GetPoolObject<UITip>();
    _tip->SetTip(options.Position, options);
    _tip->SetAnimationFinishedCallback([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->OnTipAnimationFinished();
    });
    // Settled before the opening goes on, so that a tip whose owner is covered does not wait for
    // the next HideCovered.
    _manager->HideIfCovered(*this);
    // Without an opening animation no finish is reported, so the state is moved on here.
    if (options.SkipOpenAnimation) SetState(Opened);
}

// Both animations end here, and the state tells which one it was. After a forced close neither
// branch applies.
void UITipEntity::OnTipAnimationFinished() {
    if (_state == Opening) {
        SetState(Opened);
    } else if (_state == Closing) {
        SetState(Closed);
    }
}

TipManager& TipManager::Create(Object& parent) {
    const auto build = [](Object& layer) {
        RectOf(layer).Stretch();
        TipManager& manager = layer.Add<TipManager>();
        Object& catcher = Kit::AddBox(layer, "TipCatcher", Kit::At::Fill()).Owner();
        catcher.SetActive(false);
        catcher.Add<NonDrawingGraphicUI>();
        // OnCreate uses the catcher and the template, so both must be set while the layer is being
        // built.
        manager._fullscreenButton = catcher.Add<UITransparentButton>();
        manager._template = UITip::Create(layer);
    };
    return *Object::Build("Tips", &parent, build).Get<TipManager>();
}

void TipManager::OnCreate() {
    _pool.AddPool(*_template, 0);
    const Filter usesCatcher = &UITipEntity::IsUsingFullscreenTransparentButton;
    // A tip that is still opening cannot close by its animation, and goes at once instead. Otherwise a tap on the next
    // counter while the first one's tip opens would leave both tips standing, one over the other.
    const Filter opening = [usesCatcher](const UITipEntity& tip) { return usesCatcher(tip) && tip.State() == Opening; };
    const Filter opened = [usesCatcher](const UITipEntity& tip) { return usesCatcher(tip) && tip.State() == Opened; };
    Keep(_fullscreenButton->Clicked.Subscribe([this, opening, opened](const PointerEvent&) {
        CloseTips(true, opening);
        CloseTips(false, opened);
    }));
    // A drag does not wait for animations: tips that use the catcher go at once, even those
    // already closing.
    Keep(_fullscreenButton->DragStarted.Subscribe(
        [this, usesCatcher](const PointerEvent&) { CloseTips(true, usesCatcher); }));
}

void TipManager::OnLateUpdate() {
    // State changes only schedule the catcher's switch, since they can come from within its own
    // click handler.
    if (_fullscreenButton) _fullscreenButton->ApplyScheduledState();
}

std::shared_ptr<UITipEntity> TipManager::OpenTip(TipOptions options) {
    const auto entity = std::make_shared<UITipEntity>(*this, std::move(options));
    entity->Open();
    return entity;
}

void TipManager::CloseTips(bool force, const Filter& filter) {
    // The braces copy both lists. Closing a tip edits the originals, and the copies also keep the
    // entities alive through the loop.
    for (const auto& copy : {_pending, _opened}) {
        for (const auto& entity : copy) {
            if (!filter || filter(*entity)) entity->Close(force);
        }
    }
}

void TipManager::HideCovered() {
    for (const auto& entity : ShowingTips()) HideIfCovered(*entity);
}

void TipManager::HideIfCovered(const UITipEntity& entity) const {
    UITip* bubble = entity.Bubble();
    // An opening tip is listed before it borrows its bubble, so there may be nothing to adjust
    // yet.
    if (!bubble) return;
    const Object* owner = entity.Owner();
    // A tip with no owner, or a manager with no such check set, counts as neither covered nor
    // lifted.
    bubble->SetHidden(owner && IsCovered && IsCovered(*owner));
    bubble->SetLift(owner && IsLifted && IsLifted(*owner) ? OrderAbove(*owner) : std::nullopt);
}

std::vector<std::shared_ptr<UITipEntity>> TipManager::ShowingTips() const {
    std::vector showing(_pending);
    showing.insert(showing.end(), _opened.begin(), _opened.end());
    return showing;
}

void TipManager::OnTipStateChanged(UITipEntity& entity) {
    const auto shared = entity.shared_from_this();
    // Removing it from both lists first keeps a tip in one list at most. Going from Opened to
    // Closing, for example, moves it from _opened back to _pending, and Closed leaves it in
    // neither.
    std::erase(_pending, shared);
    std::erase(_opened, shared);
    if (entity.IsShowing()) (entity.State() == Opened ? _opened : _pending).push_back(shared);
    // Up from the moment such a tip starts to open: a touch elsewhere closes it then as well.
    const auto wantsCatcher = [](const auto& tip) {
        // A closing tip no longer needs the catcher, which can go before the animation ends.
        return tip->IsUsingFullscreenTransparentButton() && tip->State() != Closing;
    };
    if (_fullscreenButton)
        _fullscreenButton->ScheduleStateChange(std::ranges::any_of(_opened, wantsCatcher) ||
                                               std::ranges::any_of(_pending, wantsCatcher));
}

}  // namespace Quarn::UI
