/*
 * Turns a planet's "background" document into a template: a sky of coloured bands, pieces fixed to
 * that sky, layers of pieces, and motes in the air. One Backdrop makes all the renderers and
 * numbers them as they are made, so the order of calls in BuildBackground is the order of drawing,
 * from back to front. The sky and the layers are handed to a BackgroundContainer on the root.
 */
#include "world/layout/background_builder.h"

#include "core/presets/sorting_presets.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/particle_system.h"
#include "world/camera/background_parallax.h"
#include "world/layout/planet_look.h"
#include "world/layout/track_sprites.h"

using namespace Engine;
using Quarn::Presets::SortingPresets::kBackground;

namespace Quarn::Track {
namespace {

/// Half the sky's width, enough for a screen five times as wide as it is high.
constexpr float kSkyReach = 5 * BackgroundContainer::kBackdropSize;
/// How far a strip's last colour is continued.
constexpr float kSkirt = 60;
/// Tiles overlap by this much, so that rounding opens no crack between them.
constexpr float kOverlap = 0.002f;
// Width and height of the box in which motes are born.
constexpr Vec2 kAirSize{48, 24};

// Takes the corners in order around the quad and splits it along the diagonal from the first to
// the third. Indices count from the vertices already there, so one mesh can hold many quads.
void AddQuad(Mesh& mesh, const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

/// Draws each thing in front of those added before it.
class Backdrop {
public:
    explicit Backdrop(const PlanetLook& planet) : _planet(planet) {}

    // Each stop is a pair of place and colour, with the place running from 0 at the top to 1 at
    // the bottom: 0 gives y = kBackdropSize, 0.5 gives 0 and 1 gives -kBackdropSize. Neighbouring
    // stops are joined by a quad that blends their colours, so fewer than two stops draw nothing.
    void AddSky(Object& parent, const JsonReader& stops) {
        std::vector<Vertex> rows;
        for (const JsonReader& stop : stops.Required().Items()) {
            const std::vector<JsonReader> pair = stop.Items();
            if (pair.size() != 2) stop.Fail("expected a place and a colour");
            const float y = BackgroundContainer::kBackdropSize * (1 - 2 * pair[0].Float());
            rows.push_back({{kSkyReach, y}, {}, pair[1].Colour()});
        }
        const auto mirrored = [](Vertex vertex) { return Vertex{vertex.position * Vec2(-1, 1), {}, vertex.color}; };
        Mesh mesh;
        for (std::size_t row = 1; row < rows.size(); ++row) {
            AddQuad(mesh, {mirrored(rows[row - 1]), rows[row - 1], rows[row], mirrored(rows[row])});
        }
        Finish(parent.Add<MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh))));
    }

    void AddPiece(Object& parent, const JsonReader& entry) {
        if (entry["strip"].IsPresent()) return AddStrip(parent, _planet.Art(entry["strip"]), entry);
        SpriteRenderer& prop = AddSprite(parent, _planet.Art(entry["sprite"]), entry["at"].Vector(), kBackground);
        prop.Owner().SetLocalScale(entry["scale"].Float(1));
        Finish(prop);
    }

    // Motes leave in a cone around the wind's direction, at between half and all of its speed.
    // "size" holds the least and the greatest size, not a width and a height.
    void AddMotes(Object& parent, const JsonReader& entry) {
        const Vec2 wind = entry["wind"].Vector();
        const Vec2 size = entry["size"].Required().Vector();
        ParticleSettings motes{.sprites = {_planet.Art(entry["sprite"])},
                               .rate = entry["rate"].Float(),
                               .loop = true,
                               .playOnEnable = true,
                               .prewarm = true,
                               .shape = EmitterShape::Cone(AngleOf(wind), 40),
                               .lifetime = {4, 7},
                               .speed = {glm::length(wind) / 2, glm::length(wind)},
                               .size = {size.x, size.y},
                               .spin = {-60, 60},
                               .color = entry["colour"].Colour(),
                               .alphaOverLife = Curve::Linear({{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}),
                               .space = Space::Local};
        motes.shape.box = kAirSize;
        Finish(parent.AddChild("Motes").Add<ParticleSystem>(std::move(motes)));
    }

private:
    // A picture with its pivot above the middle hangs, so its skirt goes up; otherwise the skirt
    // goes down. Texture coordinates are taken before "y" is added, so "y" moves the strip without
    // shifting its picture. For a picture from 0 to 4 with a skirt of 60, the bottom lies at -60,
    // where v is -15.
    void AddStrip(Object& parent, const Sprite& sprite, const JsonReader& entry) {
        const Rect picture = sprite.Bounds();
        const bool hangs = sprite.Pivot().y > 0.5f;
        const float skirt = entry["skirt"].Bool(true) ? kSkirt : 0;
        const float reach = BackgroundContainer::kBoundsSize + kOverlap;
        const float bottom = picture.min.y - (hangs ? 0 : skirt);
        const float top = picture.max.y + (hangs ? skirt : 0);
        const auto corner = [&](Vec2 point) {
            return Vertex{point + Vec2(0, entry["y"].Float()), (point - picture.min) / picture.Size(), {}};
        };
        Mesh mesh;
        AddQuad(mesh, {corner({-reach, bottom}), corner({reach, bottom}), corner({reach, top}), corner({-reach, top})});
        Finish(parent.Add<MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh)), sprite.Page()));
    }

    // Must be called once for each renderer, since it also hands out the next place in the drawing
    // order. Unlit keeps the scene's lights off the background.
    void Finish(Renderer& renderer) {
        renderer.SetSorting(kBackground, _order++);
        renderer.SetMaterial(Material(Lighting::Unlit));
    }

    // Held by reference, so the planet must outlive this object.
    const PlanetLook& _planet;
    int _order = 0;
};

}  // namespace

Object& BuildBackground(const PlanetLook& planet) {
    const JsonReader document = planet.document["background"].Required();
    Object& root = Object::CreateTemplate(planet.name);
    root.SetLayer(CameraManagment::Parallax::BackgroundParallax::kLayer);
    Backdrop backdrop(planet);

    Object& sky = root.AddChild("Sky");
    backdrop.AddSky(sky, document["sky"]);
    for (const JsonReader& entry : document["heavens"].Items()) backdrop.AddPiece(sky, entry);

    auto& container = root.Add<BackgroundContainer>(sky);
    for (const JsonReader& pieces : document["layers"].Items()) {
        Object& layer = root.AddChild("Layer");
        Object& tile = layer.AddChild("Tile");
        // All pieces of a layer share one tile, and later entries cover earlier ones.
        for (const JsonReader& entry : pieces.Items()) backdrop.AddPiece(tile, entry);
        container.AddLayer(layer, {{tile}});
    }
    // Comes last, so the motes drift in front of all layers.
    if (document["motes"].IsPresent()) backdrop.AddMotes(root, document["motes"]);
    return root;
}

}  // namespace Quarn::Track
