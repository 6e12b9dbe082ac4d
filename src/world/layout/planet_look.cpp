/*
 * Loads a planet's JSON document into the sprites, surfaces and decorations that a track is built
 * from. Everything is read in the constructor, in order of need: the name and document first, as
 * Art uses the name for the sprites, then the surfaces, and the decorations last, as
 * ReadDecoration looks its surfaces up in the half-built planet. Faults surface as exceptions from
 * there, so a finished PlanetLook has had all its names checked.
 */
#include "world/layout/planet_look.h"

#include "core/presets/layer_presets.h"
#include "engine/storage/content.h"

using namespace Engine;
using namespace Quarn::Presets;

namespace Quarn::Track {
namespace {

int ReadSpray(const JsonReader& entry) {
    static const std::map<std::string, int> layers{{"grass", LayerPresets::TerrainGrass},
                                                   {"dirt", LayerPresets::TerrainDirt},
                                                   {"dust", LayerPresets::TerrainDust}};
    const auto layer = layers.find(entry.String());
    // Mismatch must not return, as the next line dereferences the iterator.
    if (layer == layers.end()) entry.Mismatch("grass, dirt or dust");
    return layer->second;
}

Decoration ReadDecoration(const PlanetLook& planet, const JsonReader& entry) {
    Decoration decoration{.sprite = planet.Art(entry["sprite"]),
                          .on = entry["on"].Required().Strings(),
                          .every = entry["every"].Float(),
                          .scale = entry["scale"].Vector({0.85f, 1.15f}),
                          .leans = entry["leans"].Bool()};
    // Read after "leans", which picks the default: 35 degrees for things that tilt with the slope,
    // 14 for upright ones.
    decoration.steepest = entry["steepest"].Float(decoration.leans ? 35 : 14);
    if (entry["glow"].IsPresent()) decoration.glow = entry["glow"].Colour();
    // ScatterScenery steps along the terrain by 0.4 to 1.6 times this value, so 0 would keep its
    // loop from ever advancing.
    if (decoration.every < 1) entry["every"].Mismatch("a metre or more");
    // Called only for its throw. Scenery compares surface names as plain strings, so a misspelt
    // one would otherwise just never match.
    for (const std::string& surface : decoration.on) planet.SurfaceNamed(surface, entry["on"]);
    return decoration;
}

}  // namespace

// A track builds on its planet's look, so the planet is named here, before the track's loader would take the fault as
// its own. The handler names it from the argument, as it may not touch the members.
PlanetLook::PlanetLook(const std::string& planet) try
    : name(planet),
      document(JsonReader::Parse(Content::ReadText("planets/" + name), "planets/" + name + ".json")),
      fill(Art(document["soil"]["fill"])),
      topsoil(Art(document["soil"]["topsoil"])),
      depth(document["soil"]["depth"].Colour()) {
    for (const JsonReader& stone : document["soil"]["stones"].Items()) stones.push_back(Art(stone));
    for (const auto& [surface, entry] : document["surfaces"].Required().Members()) {
        const PhysicsMaterial material{surface, entry["friction"].Required().Float()};
        // The values fill Surface in the order of its fields, so the two must change together.
        // Copies of a Surface share one material through the pointer.
        surfaces[surface] = {surface, Art(entry["edge"]), ReadSpray(entry["spray"]),
                             std::make_shared<PhysicsMaterial>(material)};
    }
    for (const JsonReader& entry : document["decorations"].Items()) decorations.push_back(ReadDecoration(*this, entry));
} catch (const Log::Fatal&) {
    // A fatal error passes through unchanged, so that it isn't wrapped as damaged content below.
    throw;
} catch (const std::exception& error) {
    throw Content::Damaged(Content::PathOf("planets/" + planet), error.what());
}

Sprite PlanetLook::Art(const JsonReader& entry) const {
    std::string sprite = entry.Required().String();
    // On the planet "ice", "edge" becomes "ice/edge", while "cave/edge" is used as it stands.
    if (sprite.find('/') == std::string::npos) sprite = name + "/" + sprite;
    if (!Sprite::Exists(sprite)) entry.Fail("there is no picture " + sprite);
    return Sprite::Find(sprite);
}

// The reference points into the surfaces map, so it must not outlive this planet. `entry` serves
// only to report the fault.
const Surface& PlanetLook::SurfaceNamed(const std::string& surface, const JsonReader& entry) const {
    const auto found = surfaces.find(surface);
    if (found == surfaces.end()) entry.Fail(name + " has no surface \"" + surface + "\"");
    return found->second;
}

}  // namespace Quarn::Track
