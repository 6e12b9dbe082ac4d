#pragma once

namespace Engine {
class JsonReader;
}

namespace Quarn::Track {

class TrackBuilder;

// The pools, rock hazards and living scenery of a track (see docs/tracks.md). Their tuning is in content/hazards.json.

/// Reads the shipped hazards.json, if nothing has yet, and throws `Log::Fatal`, naming the file and the entry, for one
/// that lacks the hazards' tuning.
void CheckHazardsDocument();
void AddPool(TrackBuilder& track, const Engine::JsonReader& entry);
void AddBridge(TrackBuilder& track, const Engine::JsonReader& entry);
void AddRockFall(TrackBuilder& track, const Engine::JsonReader& entry);
void AddFloatingStone(TrackBuilder& track, const Engine::JsonReader& entry);
void AddBush(TrackBuilder& track, const Engine::JsonReader& entry);
void AddLamp(TrackBuilder& track, const Engine::JsonReader& entry);

}  // namespace Quarn::Track
