#pragma once

namespace Quarn::UI {

/// Lets the grid and the tutorial reach the garage screen.
void WireGaragePorts();

}  // namespace Quarn::UI
