#include "engine/ui/canvas.h"
#include "ui/kit/kit.h"
#include "ui/race/windows/repair_window.h"
#include "ui/race/windows/rpe_repair_request_ui.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr Vec2 kBar{136, 40};
constexpr Vec2 kBubble{340, 300};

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
    Bar& bar = AddBar(*window._healthsContainer, "Health", At::Centre(kBar.x, kBar.y), Hue::Go);
    bar.Owner().SetActive(false);
    window._healthUIPrototype = bar;

    window._repairRequest = AddRepairBubble(window);
    window._repairRequest->Owner().SetActive(false);
}

}  // namespace Quarn::UI
