#pragma once

namespace Quarn {

namespace UI {
class UIManager;
}

/// Wires the ports that this library implements.
void WireEconomy();
/// Adds the windows of the shop and its offers.
void AddEconomyWindows(UI::UIManager& manager);

}  // namespace Quarn
