#pragma once

namespace Engine {
class JsonReader;
}

namespace Quarn::Track {

class TrackBuilder;

/// Builds one entry of a track's "objects" by its "kind". The table of kinds is in the source file.
void BuildTrackObject(TrackBuilder& track, const Engine::JsonReader& entry);

}  // namespace Quarn::Track
