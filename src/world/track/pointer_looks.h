#pragma once

#include "world/track/track_pointer.h"

namespace Quarn::Track {

// Both start hidden.

/// A star over an arrow.
GroundedTrackPointer& AddBestMileagePointer(Engine::Object& parent);
/// A lost wheel under a rag of a flag, half buried in the planet's drift.
GroundedTrackPointer& AddLastFailPointer(Engine::Object& parent);

}  // namespace Quarn::Track
