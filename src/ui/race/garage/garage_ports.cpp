/*
 * Adapts the garage screen to two interfaces, through which the grid and the tutorial call it
 * without knowing its class. The adapters hold no state: each call goes to Screen, which looks the
 * screen up afresh.
 */
#include "ui/race/garage/garage_ports.h"

#include "flow/ports.h"
#include "rover/ports.h"
#include "ui/race/garage/constructor_background_window.h"
#include "ui/race/garage/rover_constructor_screen.h"
#include "ui/race/garage/scroll_part_mover_ui.h"
#include "ui/tips/ui_tip_anchor_component.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

// The result is dereferenced at once, so the garage screen has to exist whenever a port is used.
RoverConstructorScreen& Screen() {
    return *Ref(UIManager::Instance()->RoverConstructorScreen<RoverConstructorScreen>());
}

class GarageView final : public IGarageView {
public:
    Vec2 HomeOnScreen(const std::string& partId) const override { return Screen().GetPartScreenHomePosition(partId); }
    void UpdateCellsFilling(const std::vector<const PolygonCollider*>& outlines,
                            const std::vector<Vec2>& points) override {
        Screen().BackgroundWindow().UpdateCellsFilling(outlines, points);
    }
};

class TutorialGarage final : public ITutorialGarage {
public:
    void ShowPartsBubble(const std::string& text) override { Screen().PartsBubbleTip().Show(text); }
    // Null when the part has no card, so callers have to check.
    Object* FindCard(const std::string& partId) override {
        const ScrollPartMoverUI* card = Screen().GetPartMover(partId);
        return card ? &card->Owner() : nullptr;
    }
    // The scroll is a routine on the screen and may still be under way when this returns. A part
    // without a card is passed over.
    void ScrollToCard(const std::string& partId) override {
        if (ScrollPartMoverUI* card = Screen().GetPartMover(partId))
            Screen().StartRoutine(Screen().DelayedScroll(card));
    }
    void SetListScrolling(bool isEnabled) override { Screen().SetPartsScrollEnable(isEnabled); }
    Vec2 CardHomePosition(const std::string& partId) override { return Screen().GetPartScreenHomePosition(partId); }
};

}  // namespace

// Has to run before anything calls through either port.
void WireGaragePorts() {
    GarageViewPort.Wire<GarageView>();
    TutorialGaragePort.Wire<TutorialGarage>();
}

}  // namespace Quarn::UI
