#pragma once

namespace Quarn {

namespace UI {
class UIManager;
}

/// Wires the ports that the garage and the race screens implement.
void WireRaceUi();
void AddRaceUiWindows(UI::UIManager& manager);

}  // namespace Quarn
