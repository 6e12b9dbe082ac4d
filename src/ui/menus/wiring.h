#pragma once

namespace Quarn {

namespace UI {
class UIManager;
}

/// Registers the menu screens and reward windows with the window manager.
void AddMenusUiWindows(UI::UIManager& manager);

}  // namespace Quarn
