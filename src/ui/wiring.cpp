#include "ui/wiring.h"

#include "ui/top_panel/top_panel.h"
#include "ui/windows/ui_manager.h"
#include "world/ports.h"

namespace Quarn {

using namespace Engine;

namespace {

class TopPanelSlots final : public ICurrencySlots {
public:
    UiRect* FindSlot(CurrencyTypes currency) override {
        const auto manager = UI::UIManager::Find();
        const UI::CurrencySlot* slot = manager ? manager->TopPanel().GetCurrencySlotPosition(currency) : nullptr;
        return slot ? &slot->ViewContainer() : nullptr;
    }

    /// A counter's shows move only its icon, so the container needs no more than to stand at rest.
    void StopSlotAnimations(CurrencyTypes currency) override {
        if (UiRect* slot = FindSlot(currency)) slot->Owner().SetLocalScale(1);
    }
};

}  // namespace

void WireUi() {
    CurrencySlotsPort.Wire<TopPanelSlots>();
}

}  // namespace Quarn
