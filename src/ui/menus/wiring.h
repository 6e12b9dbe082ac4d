#pragma once

namespace Quarn {

namespace UI {
class UIManager;
}

/// Wires the ports that the menu screens implement.
void WireMenusUi();
void AddMenusUiWindows(UI::UIManager& manager);

}  // namespace Quarn
