#pragma once

#include <map>
#include <optional>

#include "data/catalogue/catalogue_kinds.h"
#include "engine/base/json_reader.h"
#include "engine/draw/sprite.h"
#include "engine/physics/material.h"

namespace Quarn::Track {

/// Whose art a biome shows. The festive ones borrow a planet's.
inline constexpr std::pair<BiomeType, const char*> kPlanetOfBiome[] = {
    {BiomeType::Terra, "terra"}, {BiomeType::Sand, "sand"}, {BiomeType::Ice, "ice"},       {BiomeType::Cave, "cave"},
    {BiomeType::Acid, "acid"},   {BiomeType::Xmas, "ice"},  {BiomeType::Halloween, "cave"}};

/// The name of the drift that lies on a planet's platforms.
inline std::string DecalOf(const std::string& planet) {
    return planet + "/decal";
}

/// What a stretch of terrain is made of.
struct Surface {
    std::string name;
    Engine::Sprite edge;
    /// The object layer, by which wheels choose their spray and sound.
    int layer = 0;
    Engine::PhysicsMaterialPtr material;
};

/// Something that grows or lies all along a track.
struct Decoration {
    Engine::Sprite sprite;
    /// The names of the surfaces that it stands on or hangs from.
    std::vector<std::string> on;
    /// The mean metres between two of them.
    float every = 0;
    /// The smallest and the largest.
    Engine::Vec2 scale{1};
    /// In degrees.
    float steepest = 0;
    /// Small things lean with the slope, and tall ones stand upright.
    bool leans = false;
    /// The light that it gives at night.
    std::optional<Engine::Color> glow;
};

/// The ground and the growth of one planet, from content/planets/<name>.json (see docs/tracks.md).
struct PlanetLook {
    /// Throws for a planet that is missing or malformed.
    explicit PlanetLook(const std::string& planet);

    /// The sprite that `entry` names, in the planet's folder unless the name has one. Throws for a missing one.
    Engine::Sprite Art(const Engine::JsonReader& entry) const;
    /// Throws about `entry` for a name that the planet lacks.
    const Surface& SurfaceNamed(const std::string& surface, const Engine::JsonReader& entry) const;

    std::string name;
    Engine::JsonReader document;
    Engine::Sprite fill;
    Engine::Sprite topsoil;
    /// Multiplies the fill far below the surface.
    Engine::Color depth;
    std::vector<Engine::Sprite> stones;
    std::map<std::string, Surface> surfaces;
    std::vector<Decoration> decorations;
};

}  // namespace Quarn::Track
