#pragma once

namespace Quarn {

/// Wires the ports that the interface's framework implements.
void WireUi();

}  // namespace Quarn
