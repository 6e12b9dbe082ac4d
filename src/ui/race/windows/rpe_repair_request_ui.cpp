/*
 * Fills and places the repair bubble for one part, then sends the player's choice over the event
 * bus. Request stores the part and activates the object; both buttons end in Answer, which
 * deactivates it. The cancel view follows that active state through OnEnable and OnDisable.
 */
#include "ui/race/windows/rpe_repair_request_ui.h"

#include "core/events/event_center.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "rover/race/rover_physics_element.h"

namespace Quarn::UI {

using namespace Engine;

void RPERepairRequestUI::OnCreate() {
    Keep(_buttonRepair->Clicked.Subscribe([this] { CommitRepair(); }));
}

void RPERepairRequestUI::Initialize(CanvasGroup& cancelView, Button& btnCancel) {
    _cancelView = cancelView;
    _btnCancel = btnCancel;
    // Dropping the earlier subscription keeps a repeated Initialize from answering one tap twice.
    _cancelClick.Clear();
    _cancelClick += btnCancel.Clicked.Subscribe([this] { CancelRepair(); });
    // An OnEnable before this point found no view and changed nothing, so the current state is
    // applied here.
    ShowCancelView(Owner().IsActive());
}

void RPERepairRequestUI::ShowCancelView(bool isShown) {
    if (!_cancelView) return;
    _cancelView->SetAlpha(isShown ? 1 : 0);
    _cancelView->SetBlocksPointers(isShown);
    _cancelView->SetInteractable(isShown);
}

void RPERepairRequestUI::Request(Physics::RoverPhysicsElement& rpe, UiRect& point) {
    _rpe = rpe;
    _point = point;
    const int health = rpe.Health().Value();
    _currentHp->SetText(Format("{0}/{1}", health, rpe.MaxHealth()));
    // A part at 30 of 100 shows "30/100" above and 70 here.
    _hpToRepair->SetText(Format("{0}", rpe.MaxHealth() - health));
    UiRect& bubble = *Owner().Get<UiRect>();
    bubble.SetAnchoredPosition(point.AnchoredPosition() + Vec2(0, kRiseOverBar));
    Owner().SetActive(true);
}

void RPERepairRequestUI::CommitRepair() {
    Answer(false);
}

void RPERepairRequestUI::CancelRepair() {
    Answer(true);
}

void RPERepairRequestUI::Answer(bool cancel) {
    Owner().SetActive(false);
    Corvane::Event::EventCenter::Instance().Notice(RepairMessage{.Cancel = cancel, .Rpe = _rpe});
}

}  // namespace Quarn::UI
