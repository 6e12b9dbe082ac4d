/*
 * The card of one cargo package: it builds its own face, picture and check mark, and switches
 * between a gold face while the package waits and a neutral one once it is placed. The check mark
 * depends on both the count and the joined state, so either setter recomputes it.
 */
#include "ui/race/garage/task_part_mover_ui.h"

#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

TaskPartMoverUI& TaskPartMoverUI::Add(UiRect& entry, UiRect& panel) {
    entry.Owner().Add<Graphic>();
    auto& card = entry.Owner().Add<TaskPartMoverUI>();
    card.ItemsPanelRect = panel;
    card._face = AddImage(entry, "Face", At::Fill(), "card_gold");
    card._clickRectTransform = card._face->Owner();
    card.UiImagePart = AddIcon(card._face, "Picture", At::Fill(24, 30, 24, 22));
    card._placedMark = AddIcon(card._face, "Placed", At::BottomRight(72, 72, 10, -2), "check").Owner();
    return card;
}

void TaskPartMoverUI::SetCount(int count) {
    // The base goes first, because IsAvailable is read right after it to pick the face and the
    // mark.
    BaseScrollPartMoverUI::SetCount(count);
    _face->SetSprite(IsAvailable() ? "ui/kit/card_gold" : "ui/kit/card_neutral");
    _placedMark->SetActive(!IsAvailable() && _isJoined);
}

void TaskPartMoverUI::SetJoined(bool joined) {
    // Remembered even while the card is available, so that a later SetCount can decide on the
    // mark.
    _isJoined = joined;
    _placedMark->SetActive(!IsAvailable() && _isJoined);
}

void TaskPartMoverUI::OnPointerDown(const PointerEvent& event) {
    _isMoving.Set(true);
    BaseScrollPartMoverUI::OnPointerDown(event);
}

void TaskPartMoverUI::OnPointerUp(const PointerEvent& event) {
    _isMoving.Set(false);
    // A press that counts as a tap opens the part's window before the base handles the release.
    if (IsTap(event)) OpenPartWindow();
    BaseScrollPartMoverUI::OnPointerUp(event);
}

void TaskPartMoverUI::OnPullPartFromPanel(const PointerEvent& event) {
    BaseScrollPartMoverUI::OnPullPartFromPanel(event);
    // A card stands for a single package, so pulling it out leaves none.
    SetCount(0);
}

}  // namespace Quarn::UI
