#pragma once

namespace Quarn {

/// Wires the ports that this library implements.
void WireDebug();

}  // namespace Quarn
