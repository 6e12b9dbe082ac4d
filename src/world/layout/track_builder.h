#pragma once

#include "world/layout/planet_look.h"
#include "world/layout/terrain_piece.h"
#include "world/track/track_objects_controller.h"

namespace Quarn::Track {

/// Turns a track's document into a template (see docs/tracks.md). The kinds of track object build with it.
class TrackBuilder {
public:
    /// Throws a `DocumentError` that names the entry at fault, and then leaves nothing behind.
    static Engine::Object& Build(const std::string& name, const Engine::JsonReader& document);
    /// Holds a track's document to every rule that `Build` holds it to, and throws as it would, but lays no ground
    /// and scatters no scenery: the game reads every track so before it opens the saves.
    static void Check(const std::string& name, const Engine::JsonReader& document);

    const PlanetLook& Planet() const { return _planet; }
    /// For an object to enter itself in the lists that it belongs to.
    TrackObjectsController& Lists() const { return _lists; }

    /// The ground at `x`, without islands. Nothing over a pit.
    std::optional<float> GroundAt(float x) const;
    /// The lowest ceiling at `x`.
    std::optional<float> CeilingAt(float x) const;
    /// An entry's "x", which must lie between the fences, where a rover can come.
    float XOf(const Engine::JsonReader& entry) const;
    /// Throws about `entry` unless `x` lies between the fences, saying that `what` takes it "beyond the fence at ...".
    void RequireBetweenFences(float x, const Engine::JsonReader& entry, std::string_view what) const;
    /// Throws about `entry` unless `y` lies inside the world, between its floor and its roof, saying that `what`
    /// "y = ..." lies outside it.
    void RequireInside(float y, const Engine::JsonReader& entry, std::string_view what = "would lie at") const;
    /// An entry's "x", and its "y" or else the ground there, raised by its "up" or else by `up`.
    Engine::Vec2 PlaceOf(const Engine::JsonReader& entry, float up = 0) const;
    /// Throws about `entry` unless there is level ground from `left` to `right`. Returns its height.
    float RequireFlat(float left, float right, const Engine::JsonReader& entry) const;

    /// An object that sleeps until the rover nears `position`, so make that its left end.
    Engine::Object& AddBaked(std::string name, Engine::Vec2 position);
    /// An object that is always there.
    Engine::Object& AddFixed(std::string name, Engine::Vec2 position);
    /// Makes a fixed object slide past in front of the track.
    void MarkForeground(Engine::Object& object);
    /// No decoration grows between the two.
    void KeepClear(float left, float right) { _clearings.emplace_back(left, right); }

private:
    TrackBuilder(Engine::Object& root, const Engine::JsonReader& document, bool lay);

    void ReadTerrain(const Engine::JsonReader& terrain, float finish);
    void AddPitsAndFences(float finish);
    void AddPlatforms(const Engine::JsonReader& finish);

    Engine::Object& _root;
    TrackObjectsController& _lists;
    PlanetLook _planet;
    float _finish = 0;
    std::vector<TerrainPiece> _pieces;
    std::vector<Engine::Vec2> _clearings;
    TrackObjectsController::List<Engine::Object> _baked;
    std::vector<float> _bakedPositions;
    TrackObjectsController::List<Engine::Object> _foreground;
    std::vector<Engine::Vec2> _foregroundPositions;
};

}  // namespace Quarn::Track
