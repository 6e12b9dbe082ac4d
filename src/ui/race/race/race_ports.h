#pragma once

namespace Quarn::UI {

/// The race screen's side of the rover's ports: its pedals drive the rover.
void WireRacePorts();

}  // namespace Quarn::UI
