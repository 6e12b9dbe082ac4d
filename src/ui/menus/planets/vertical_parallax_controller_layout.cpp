#include "core/texts/text_presets.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/sprite.h"
#include "engine/text/world_text.h"
#include "ui/kit/style.h"
#include "ui/menus/planets/vertical_parallax_controller.h"
#include "world/layout/planet_look.h"

namespace Quarn::PlanetParallax {

using namespace Engine;

namespace {

/// The planet selector's layers are its planets' own backdrops, a little lower than in a race, since the layers stand
/// above the camera.
constexpr float kDrop = -1.7f;
/// Half the width of a strip: enough for 21:9 from the smallest scale that a layer shows to the largest.
constexpr float kReach = 160;
/// How far the sky's first and last colours are continued.
constexpr float kSkirt = 60;
/// How far a strip's last colour is continued, first solid and then fading out, so that the ridges end without an edge.
/// The nearest ground fills the foot of the screen while its planet is in front, and the lower part of its ball while
/// it stands far behind.
struct Skirt {
    float solid;
    float fading;
};
constexpr Skirt kRidgeSkirt{0, 6};
constexpr Skirt kGroundSkirt{12, 6};
/// The fading part of a skirt is cut in this many bands, whose opacity eases out, so that it ends without an edge.
constexpr int kFadeBands = 6;
/// Where a planet's sky runs from its zenith colour to its horizon colour.
constexpr float kSkyHalfHeight = 6.5f;
/// The ball that a planet far behind is cut to, in the layer: its landscape crosses the upper part, above the ground
/// that fills the rest, and the sky of its own shows above the ridges.
constexpr Vec2 kGlobeCentre{0, -8.8f};
constexpr float kGlobeRadius = 8;
/// How many slices of its height the ball's mesh has.
constexpr int kGlobeSlices = 48;
/// The planet whose strips the planet in development borrows, drawn in steel.
constexpr char kInDevelopLook[] = "ice";
constexpr Color kInDevelopSteel = Color::Hex(0x8493b0);

Color Mix(Color from, Color to, float share) {
    return from * (1 - share) + to * share;
}

void AddQuad(Mesh& mesh, const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

/// Builds one layer's template from a planet's backdrop: its far strips and sky props move as parallax objects, its
/// nearest strip is the foreground, and a haze of the horizon's colour rises in front of them.
class LayerBuilder {
public:
    LayerBuilder(const Track::PlanetLook& look, Color tint) : _look(look), _tint(tint) {}

    VerticalParallaxLayer& Build(Object& root, BiomeType biome) {
        const JsonReader background = _look.document["background"].Required();
        const std::vector<JsonReader> stops = background["sky"].Required().Items();
        _horizon = stops.back().Items().at(1).Colour();
        if (biome == BiomeType::InDevelop) _horizon = kInDevelopSteel;

        VerticalParallaxLayer::Parts parts;
        AddSky(root, stops, biome == BiomeType::InDevelop);
        AddGlobe(root, stops, biome == BiomeType::InDevelop, parts);
        Object& objects = root.AddChild("Objects");
        parts.objectsParent = &objects;
        // The far ridges settle as the layer draws away, so that the distant planet reads as one low band.
        parts.objectsParentCurve = Curve::Linear({{0, 0}, {1, -1.2f}});

        Object& heavens = objects.AddChild("Heavens");
        heavens.SetLocalPosition(Vec3(0, kDrop, 0));
        for (const JsonReader& entry : background["heavens"].Items()) parts.heavens.push_back(&AddProp(heavens, entry));
        parts.parallaxObjects.push_back(&heavens);

        const std::vector<JsonReader> groups = background["layers"].Required().Items();
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const bool nearest = i + 1 == groups.size();
            Object& group = nearest ? root.AddChild("Foreground") : objects.AddChild("Ridge" + std::to_string(i));
            float y = 0;
            for (const JsonReader& entry : groups[i].Items()) {
                if (entry["strip"].IsPresent()) {
                    y = entry["y"].Float();
                    AddStrip(group, _look.Art(entry["strip"]), entry, nearest ? kGroundSkirt : kRidgeSkirt);
                } else {
                    AddProp(group, entry);
                }
            }
            // A group stands at its strip's height, so that the layer's moves scale that height.
            group.SetLocalPosition(Vec3(0, y + kDrop, 0));
            for (Object* child : group.Children()) {
                child->SetLocalPosition(child->LocalPosition() - Vec3(0, y, 0));
            }
            if (nearest) {
                parts.foreground = &group;
                AddHaze(root, parts);
            } else {
                parts.parallaxObjects.push_back(&group);
            }
        }
        if (biome == BiomeType::InDevelop) AddNotice(root, parts);
        parts.renderers = _renderers;
        return root.Add<VerticalParallaxLayer>(parts);
    }

    MeshRenderer* Sky() const { return _sky; }

private:
    void AddSky(Object& root, const std::vector<JsonReader>& stops, bool steel) {
        std::vector<Vertex> rows;
        for (const JsonReader& stop : stops) {
            const std::vector<JsonReader> pair = stop.Items();
            const float y = kDrop + kSkyHalfHeight * (1 - 2 * pair.at(0).Float());
            Color colour = pair.at(1).Colour();
            if (steel) colour = Mix(colour, kInDevelopSteel, 0.75f);
            rows.push_back({{kReach, y}, {}, colour});
        }
        rows.insert(rows.begin(), {{kReach, rows.front().position.y + kSkirt}, {}, rows.front().color});
        rows.push_back({{kReach, rows.back().position.y - kSkirt}, {}, rows.back().color});
        const auto mirrored = [](Vertex vertex) { return Vertex{vertex.position * Vec2(-1, 1), {}, vertex.color}; };
        Mesh mesh;
        for (std::size_t row = 1; row < rows.size(); ++row) {
            AddQuad(mesh, {mirrored(rows[row - 1]), rows[row - 1], rows[row], mirrored(rows[row])});
        }
        _sky = &root.AddChild("Sky").Add<MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh)));
        _sky->SetSorting(VerticalParallaxController::kSkyLayer, 0);
        _sky->SetMaterial(Material(Lighting::Unlit));
    }

    /// The planet's ball, coloured top to bottom as its sky is, which its landscape is laid over.
    void AddGlobe(Object& root, const std::vector<JsonReader>& stops, bool steel, VerticalParallaxLayer::Parts& parts) {
        std::vector<std::pair<float, Color>> sky;
        for (const JsonReader& stop : stops) {
            const std::vector<JsonReader> pair = stop.Items();
            Color colour = pair.at(1).Colour();
            if (steel) colour = Mix(colour, kInDevelopSteel, 0.75f);
            sky.emplace_back(kDrop + kSkyHalfHeight * (1 - 2 * pair.at(0).Float()), colour);
        }
        const auto colour_at = [&](float y) {
            if (y >= sky.front().first) return sky.front().second;
            for (std::size_t i = 1; i < sky.size(); ++i) {
                const auto& [top, upper] = sky[i - 1];
                const auto& [bottom, lower] = sky[i];
                if (y >= bottom) return Mix(upper, lower, top > bottom ? (top - y) / (top - bottom) : 1);
            }
            return sky.back().second;
        };
        const auto vertex = [&](float x, float y) {
            return Vertex{kGlobeCentre + Vec2(x, y), {}, colour_at(kGlobeCentre.y + y)};
        };
        // Slices across the ball; the cut of the shader rounds their ends off cleanly.
        Mesh mesh;
        const auto half_width = [](float y) { return std::sqrt(std::max(0.0f, kGlobeRadius * kGlobeRadius - y * y)); };
        for (int slice = 0; slice < kGlobeSlices; ++slice) {
            const float top = kGlobeRadius * (1 - 2 * static_cast<float>(slice) / kGlobeSlices);
            const float bottom = kGlobeRadius * (1 - 2 * static_cast<float>(slice + 1) / kGlobeSlices);
            const float reach = std::max(half_width(top), half_width(bottom)) + 0.2f;
            AddQuad(mesh, {vertex(-reach, top), vertex(reach, top), vertex(reach, bottom), vertex(-reach, bottom)});
        }
        auto& globe = root.AddChild("Globe").Add<MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh)));
        globe.SetSorting(VerticalParallaxLayer::kForegroundLayer, 0);
        globe.SetMaterial(PlainLayerMaterial());
        globe.SetAlpha(0);
        _renderers.push_back(&globe);
        parts.globe = &globe;
        parts.globeCentre = kGlobeCentre;
        parts.globeRadius = kGlobeRadius;
    }

    /// The layer's material for what carries its colour in its tint or its vertices, which the air does not flatten.
    static Material PlainLayerMaterial() {
        Material material("planet_layer");
        material.SetLightingMode(Lighting::Unlit);
        material.Set("_AtmosphereColor", Color{});
        return material;
    }

    Renderer& AddProp(Object& parent, const JsonReader& entry) {
        Object& prop = parent.AddChild(entry["sprite"].String());
        prop.SetLocalPosition(entry["at"].Vector());
        prop.SetLocalScale(entry["scale"].Float(1));
        return Finish(prop.Add<SpriteRenderer>(_look.Art(entry["sprite"])));
    }

    void AddStrip(Object& parent, const Sprite& sprite, const JsonReader& entry, Skirt skirt) {
        const Rect picture = sprite.Bounds();
        const bool hangs = sprite.Pivot().y > 0.5f;
        const float y = entry["y"].Float();
        const auto corner = [&](Vec2 point, float alpha = 1) {
            return Vertex{point + Vec2(0, y), (point - picture.min) / picture.Size(), Color(1, 1, 1, alpha)};
        };
        // The picture, and beyond its flat edge its last colour, fading.
        const float away = hangs ? 1 : -1;
        const float edge = hangs ? picture.max.y : picture.min.y;
        const float solid = edge + away * skirt.solid;
        const float end = solid + away * skirt.fading;
        Mesh mesh;
        AddQuad(mesh, {corner({-kReach, picture.min.y}), corner({kReach, picture.min.y}),
                       corner({kReach, picture.max.y}), corner({-kReach, picture.max.y})});
        AddQuad(mesh,
                {corner({-kReach, edge}), corner({kReach, edge}), corner({kReach, solid}), corner({-kReach, solid})});
        const auto opacity = [](float along) { return 1 - along * along * (3 - 2 * along); };
        for (int band = 0; band < kFadeBands; ++band) {
            const float from = static_cast<float>(band) / kFadeBands;
            const float to = static_cast<float>(band + 1) / kFadeBands;
            const float top = solid + (end - solid) * from;
            const float bottom = solid + (end - solid) * to;
            AddQuad(mesh, {corner({-kReach, top}, opacity(from)), corner({kReach, top}, opacity(from)),
                           corner({kReach, bottom}, opacity(to)), corner({-kReach, bottom}, opacity(to))});
        }
        Finish(parent.AddChild(entry["strip"].String())
                   .Add<MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh)), sprite.Page()));
    }

    /// A haze of the horizon's colour over the foot of the layer, which thickens as the layer goes into the distance.
    void AddHaze(Object& root, VerticalParallaxLayer::Parts& parts) {
        Object& haze = root.AddChild("Atmosphere");
        haze.SetLocalPosition(Vec3(0, kDrop - 2, 0));
        auto& renderer = haze.Add<SpriteRenderer>(Sprite::Find("ui/kit/fade"));
        renderer.SetSize({2 * kReach, 12});
        renderer.SetTint(_horizon.WithAlpha(0));
        renderer.SetSorting(VerticalParallaxLayer::kForegroundLayer, _order++);
        renderer.SetMaterial(PlainLayerMaterial());
        parts.foregroundAtmosphere.push_back(&renderer);
        _renderers.push_back(&renderer);
    }

    /// The name of the planet in development, on its ground.
    void AddNotice(Object& root, VerticalParallaxLayer::Parts& parts) {
        Object& notice = root.AddChild("InDevelop");
        notice.SetLocalPosition(Vec3(0, 0.6f, 0));
        UI::Kit::Font font = UI::Kit::kHuge.In(UI::Kit::kBrass);
        TextStyle style = font.Style();
        style.size = 1.1f;
        style.minSize = 0.55f;
        auto& text = notice.Add<WorldText>(Presets::TextPresets::GetLocalization(VerticalParallaxLayer::kInDevelopKey),
                                           style, Vec2(12, 2));
        text.SetSorting(VerticalParallaxLayer::kForegroundLayer, _order++);
        parts.inDevelopText = &text;
        _renderers.push_back(&text);
    }

    Renderer& Finish(Renderer& renderer) {
        renderer.SetSorting(VerticalParallaxLayer::kForegroundLayer, _order++);
        Material material("planet_layer");
        material.SetLightingMode(Lighting::Unlit);
        material.Set("_AtmosphereColor", _horizon);
        renderer.SetMaterial(material);
        renderer.SetTint(_tint);
        _renderers.push_back(&renderer);
        return renderer;
    }

    const Track::PlanetLook& _look;
    Color _tint;
    Color _horizon;
    MeshRenderer* _sky = nullptr;
    std::vector<Renderer*> _renderers;
    int _order = 1;
};

}  // namespace

void VerticalParallaxController::BuildTemplates() {
    struct Template {
        BiomeType biome;
        const char* look;
        Ref<VerticalParallaxLayer>& layer;
    };
    const Template templates[] = {
        {BiomeType::Terra, "terra", _terra}, {BiomeType::Sand, "sand", _sand},
        {BiomeType::Ice, "ice", _ice},       {BiomeType::Cave, "cave", _cave},
        {BiomeType::Acid, "acid", _acid},    {BiomeType::InDevelop, kInDevelopLook, _inDevelop},
    };
    for (const Template& each : templates) {
        const Track::PlanetLook look(each.look);
        const bool steel = each.biome == BiomeType::InDevelop;
        LayerBuilder builder(look, steel ? Mix(Color{}, kInDevelopSteel, 0.8f) : Color{});
        Object& root = Object::CreateTemplate(std::string("PlanetLayer_") + EnumName(each.biome));
        each.layer = builder.Build(root, each.biome);
        each.layer->SetSky(builder.Sky());
    }
}

}  // namespace Quarn::PlanetParallax
