#pragma once

namespace Quarn::Track {

/// Gives the rover its track and its camera.
void WireTrackPorts();

}  // namespace Quarn::Track
