#include "engine/ui/canvas.h"
#include "ui/kit/kit.h"
#include "ui/race/race/rpe_health_ui.h"
#include "ui/race/windows/repair_window.h"
#include "ui/race/windows/rpe_repair_request_ui.h"
#include "ui/widgets/custom_slider_ui.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr Vec2 kBar{136, 40};
constexpr Vec2 kBubble{340, 300};

/// A part's health over the part: the bar, and its number on it.
RPEHealthUI& AddPartBar(Under parent) {
    Image& plate = AddPlate(parent, "Health", At::Centre(kBar.x, kBar.y));
    CustomSliderUI& bar = AddFillBar(plate, "Bar", At::Fill(8, 8, 8, 8), Hue::Go);
    Text& number = AddText(plate, "Number", At::Fill(), kSmall.Sized(30));
    auto& health = plate.Owner().Add<RPEHealthUI>(number, bar);
    // It stands over its part, where the tap that picks the part lands.
    plate.Owner().Add<CanvasGroup>().SetBlocksPointers(false);
    plate.Owner().SetActive(false);
    return health;
}

/// The proposal over a part's bar: its health, what the repair gives back, and the button that mends it.
RPERepairRequestUI& AddRepairBubble(Under parent) {
    UiRect& layer = AddBox(parent, "Bubbles", At::Fill());
    Image& bubble = AddPanel(layer, "RepairRequest", At::Centre(kBubble.x, kBubble.y));
    // It grows up from the point of the bar.
    bubble.Box().SetPivot({0.5f, 0});
    Text& current = AddText(bubble, "CurrentHp", At::Top(300, 60, 0, -28), kLabel);
    UiRect& gain = AddRow(bubble, "Gain", At::Top(300, 60, 0, -96), 10);
    AddIcon(gain, "Heart", At::Size(52, 52), "heart");
    Text& toRepair = AddText(gain, "HpToRepair", At::Size(140, 60), kLabel.Left().In(kGo));
    PushButton& repair = AddButton(bubble, "Repair", At::Bottom(280, 100, 0, 28), Hue::Go, {}, "wrench");
    repair.Label().Owner().SetActive(false);
    return bubble.Owner().Add<RPERepairRequestUI>(current, toRepair, repair);
}

}  // namespace

void RepairWindow::Build(RepairWindow& window) {
    // Under the bubble: while it is shown, a tap anywhere else takes it away.
    CustomButton& cancel = AddHitArea(window, "Cancel", At::Fill());
    window.BtnCancel = cancel;
    window.CancelView = cancel.Owner().Add<CanvasGroup>();

    window._healthsContainer = AddBox(window, "Healths", At::Fill());
    window._healthUIPrototype = AddPartBar(*window._healthsContainer);

    window._repairRequest = AddRepairBubble(window);
    window._repairRequest->Owner().SetActive(false);

    // The top of the race screen stays as the race shows it.
    window._topPanelState.ShowBackground = false;
    window._topPanelState.CurrenciesToShow = std::vector{CurrencyTypes::COINS};
}

}  // namespace Quarn::UI
