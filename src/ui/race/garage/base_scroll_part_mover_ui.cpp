/*
 * Turns a card on a panel into a part under the pointer. Initialize must come first, because
 * PartId and PartPrefab read Rpdi without a check. A press only swells the card and notes where it
 * began; OnDrag pulls the part out once the pointer has left ItemsPanelRect, and from then on the
 * base class moves and drops it.
 */
#include "ui/race/garage/base_scroll_part_mover_ui.h"

#include "data/catalogue/rover_parts_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/tween/tweens.h"
#include "rover/garage/garage_template.h"
#include "rover/garage/rover_model_element.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/window_configs.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

constexpr Color kDefaultColor;
constexpr Color kNotAvailableColor = Color::Hex(0x59648a, 0.8f);
/// Of an owned part whose copies are all on the grid.
constexpr float kUsedUpAlpha = 0.2f;
constexpr float kLockedAlpha = 0.5f;
constexpr float kPressedScale = 1.15f;
constexpr float kPressTime = 0.1f;

}  // namespace

void BaseScrollPartMoverUI::Initialize(const std::string& partID) {
    IsUserPart = Data::CoreData::BasicUserProgress().IsRoverPartOwn(partID);
    // Keeps the address of the catalogue's entry, which therefore has to outlive the card.
    Rpdi = &Data::RoverPartsManager::Instance().GetGameItemByID(partID);
    UiImagePart->SetSprite(Rpdi->IconModelElement());
    UnwrapPartInfo();
}

const std::string& BaseScrollPartMoverUI::PartId() const {
    return Rpdi->ID();
}

const BaseScrollPartMoverUI::RoverModelElement* BaseScrollPartMoverUI::PartPrefab() const {
    return PartTemplates::Garage(*Rpdi);
}

void BaseScrollPartMoverUI::SetCount(int count) {
    // With none left, an owned part fades to an alpha of 0.2, while one not owned takes the tint
    // for unavailable parts.
    const Color spent = IsUserPart ? kDefaultColor.WithAlpha(kUsedUpAlpha) : kNotAvailableColor;
    UiImagePart->SetColor(count > 0 ? kDefaultColor : spent);
    _count = count;
}

void BaseScrollPartMoverUI::MakeLockedView() {
    UiImagePart->SetColor(Color::White().WithAlpha(kLockedAlpha));
}

void BaseScrollPartMoverUI::OnPointerDown(const PointerEvent& event) {
    _startDragPosition = event.position;
    // Without this, a quick press and release would leave two tweens pulling at the same scale.
    _clickTween.Kill();
    _clickTween = Tweens::Scale(*_clickRectTransform, kPressedScale, kPressTime).SetEase(Ease::OutBack);
}

void BaseScrollPartMoverUI::Relax() {
    _clickTween.Kill();
    _clickTween = Tweens::Scale(*_clickRectTransform, 1.0f, kPressTime).SetEase(Ease::OutQuad);
}

// A release 29 pixels from the press is a tap, and one at 30 is not. A cancelled release, or one
// with a part in hand, never counts.
bool BaseScrollPartMoverUI::IsTap(const PointerEvent& release) const {
    return !release.cancelled && !IsDragPart() &&
           glm::distance(release.position, _startDragPosition) < PixelsToWindowNotOpen;
}

void BaseScrollPartMoverUI::OpenPartWindow() const {
    const auto config = std::make_shared<ConstructorPartWindowConfig>();
    config->ModelElement = PartPrefab();
    UIManager::Instance()->OpenWindow(UiWindows::PartProgression, config);
}

// Runs on each drag event, so a pull refused now, say while the grid is busy, is tried again at
// the next one. The template is tested because PickUp needs a part to refer to.
void BaseScrollPartMoverUI::OnDrag(const PointerEvent& event) {
    if (IsDragPart()) {
        BasePartMoverUI::OnDrag(event);
    } else if (CanPickUp() && IsAvailable() && !ItemsPanelRect->ContainsScreenPoint(event.position) && PartPrefab()) {
        OnPullPartFromPanel(event);
    }
}

void BaseScrollPartMoverUI::OnPullPartFromPanel(const PointerEvent& event) {
    PickUp(*PartPrefab());
    // Brings the new part under the pointer at once instead of at the next drag event.
    BasePartMoverUI::OnDrag(event);
}

}  // namespace Quarn::UI
