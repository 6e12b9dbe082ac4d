#pragma once

#include "world/layout/track_object_kinds.h"

/// The kinds of track object that stand in the rover's way or throw it about.
namespace Quarn::Track {

/// A wall of ice that breaks once its `health` (70) is gone: a hit costs `brittleness` (3) for each metre a second, and
/// a saw grinds it down.
void AddIceWall(TrackBuilder& track, const Engine::JsonReader& entry);
/// A vent that shoots acid up every so often: `sleep`, `prepare`, `overshoot` and `active` are the seconds of its
/// stages, `kick` the speed that it gives whatever it catches, and `push` the force on each body in its jet.
void AddGeyser(TrackBuilder& track, const Engine::JsonReader& entry);

}  // namespace Quarn::Track
