#pragma once

namespace Engine {
class JsonReader;
}

namespace Quarn::Track {

class TrackBuilder;

// The pools, rock hazards and living scenery of a track (see docs/tracks.md). Their tuning is in content/hazards.json.

void AddPool(TrackBuilder& track, const Engine::JsonReader& entry);
void AddBridge(TrackBuilder& track, const Engine::JsonReader& entry);
void AddRockFall(TrackBuilder& track, const Engine::JsonReader& entry);
void AddFloatingStone(TrackBuilder& track, const Engine::JsonReader& entry);
void AddBush(TrackBuilder& track, const Engine::JsonReader& entry);
void AddLamp(TrackBuilder& track, const Engine::JsonReader& entry);

}  // namespace Quarn::Track
