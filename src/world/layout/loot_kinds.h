#pragma once

#include "world/layout/track_object_kinds.h"

/// The kinds of track object that are picked up.
namespace Quarn::Track {

/// A row that follows the ground, or a straight line through the air, bent into an arc if asked.
void AddCoins(TrackBuilder& track, const Engine::JsonReader& entry);
void AddEnergy(TrackBuilder& track, const Engine::JsonReader& entry);
void AddLootBox(TrackBuilder& track, const Engine::JsonReader& entry);
void AddSpaceFuel(TrackBuilder& track, const Engine::JsonReader& entry);

}  // namespace Quarn::Track
