#pragma once

namespace Quarn {

/// Wires the ports that the player's data implements.
void WireData();

}  // namespace Quarn
