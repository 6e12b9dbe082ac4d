#include "world/layout/terrain_builder.h"

#include <algorithm>
#include <optional>

#include "core/presets/sorting_presets.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "world/layout/ground_fill.h"
#include "world/layout/planet_look.h"

using namespace Engine;

namespace Quarn::Track {
namespace {

using Kind = TerrainPiece::Kind;

/// A mesh is drawn whole or not at all, so terrain is cut into pieces of this many metres.
constexpr float kChunkWidth = 16;
/// The strata and the shade follow the face's mean height over this many metres to each side.
constexpr int kSmoothingReach = 3;
/// How much of the hills the strata repeat.
constexpr float kStrataBend = 0.6f;
/// The fill darkens between these two depths.
constexpr float kShadeStart = 1.5f;
constexpr float kShadeEnd = 8;
/// The edge is mitred at a bend of less than about 35 degrees, and cut at a sharper one.
constexpr float kSmoothBend = 0.82f;
constexpr float kInkWidth = 0.07f;
/// Where one surface gives way to another, each one's edge runs on this far over the other's, thinning and fading out,
/// so that neither fringe ends in an upright cut.
constexpr float kBlendLength = 1.2f;
/// How much of its depth below the surface line the fringe keeps at the end of the blend.
constexpr float kBlendDepth = 0.35f;
/// The run-on is laid in pieces this long at most, so that its fading and thinning follow a smooth curve.
constexpr float kBlendPiece = 0.1f;
constexpr Color kInk = Color::Hex(0x1b2238);

/// Collects shapes that share a picture and a place in the order, and turns them into renderers.
class Chunks {
public:
    Chunks(Texture texture, int order, Blend blend = Blend::Normal)
        : _texture(std::move(texture)), _order(order), _blend(blend) {}

    /// Corners in order round a convex shape.
    void Add(const std::vector<Vertex>& corners) {
        Mesh& mesh = _meshes[FloorToInt(corners.front().position.x / kChunkWidth)];
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
        for (auto corner = first + 2; corner < mesh.vertices.size(); ++corner) {
            mesh.indices.insert(mesh.indices.end(), {first, corner - 1, corner});
        }
    }

    /// Returns the renderers, each with the stretch of x that it covers.
    std::vector<GroundFill::Chunk> MoveTo(Object& parent) {
        std::vector<GroundFill::Chunk> made;
        for (auto& [place, mesh] : _meshes) {
            if (mesh.vertices.empty()) continue;
            float left = mesh.vertices.front().position.x;
            float right = left;
            for (const Vertex& vertex : mesh.vertices) {
                left = std::min(left, vertex.position.x);
                right = std::max(right, vertex.position.x);
            }
            auto& renderer = parent.Add<MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh)), _texture);
            renderer.SetSorting(Presets::SortingPresets::kTerrain, _order);
            renderer.SetMaterial(Material(_blend));
            made.push_back({renderer, left, right});
        }
        return made;
    }

private:
    Texture _texture;
    int _order;
    Blend _blend;
    std::map<int, Mesh> _meshes;
};

/// The face's height without its bumps and steps.
float MeanHeight(const TerrainPiece& piece, float x) {
    constexpr int kSamplesPerMetre = 4;
    constexpr int kSamples = kSmoothingReach * kSamplesPerMetre;
    float sum = 0;
    for (int sample = -kSamples; sample <= kSamples; ++sample) {
        sum += piece.HeightAt(x + static_cast<float>(sample) / kSamplesPerMetre);
    }
    return sum / (2 * kSamples + 1);
}

/// An upright line through a piece, from its face inward.
struct Column {
    Column(const TerrainPiece& piece, Vec2 facePoint)
        : face(facePoint), mean(MeanHeight(piece, facePoint.x)), inward(piece.Inward()) {}

    /// Depths count from the mean height, but nothing lies outside the face.
    Vec2 At(float depth) const { return {face.x, mean + inward * std::max(depth, DepthOf(face))}; }
    float DepthOf(Vec2 point) const { return (point.y - mean) * inward; }

    Vec2 face;
    float mean;
    float inward;
};

Vertex FillVertex(const PlanetLook& planet, const Column& column, Vec2 point) {
    return {point, Vec2(point.x, point.y - kStrataBend * column.mean) / planet.fill.Bounds().Size(),
            Lerp(Color::White(), planet.depth, InverseLerp(kShadeStart, kShadeEnd, column.DepthOf(point)))};
}

Vertex TopsoilVertex(const PlanetLook& planet, const Column& column, Vec2 point) {
    const Vec2 size = planet.topsoil.Bounds().Size();
    return {point, {point.x / size.x, 1 - column.DepthOf(point) / size.y}, {}};
}

void AddSlab(Chunks& fill, Chunks& topsoil, const TerrainPiece& piece, const PlanetLook& planet) {
    const float end = piece.GetKind() == Kind::Ground ? TerrainPiece::kFloor : TerrainPiece::kRoof;
    const float topsoilDepth = planet.topsoil.Bounds().Height();
    const auto& face = piece.Face();
    Column right(piece, face.front().position);
    for (std::size_t index = 1; index < face.size(); ++index) {
        const Column left = std::exchange(right, Column(piece, face[index].position));
        if (left.face.x == right.face.x) continue;
        const auto rows = [&](const Column& column) {
            return std::array{column.face, column.At(kShadeStart), column.At(kShadeEnd), Vec2(column.face.x, end)};
        };
        const auto leftRows = rows(left);
        const auto rightRows = rows(right);
        for (std::size_t row = 0; row + 1 < leftRows.size(); ++row) {
            fill.Add({FillVertex(planet, left, leftRows[row]), FillVertex(planet, right, rightRows[row]),
                      FillVertex(planet, right, rightRows[row + 1]), FillVertex(planet, left, leftRows[row + 1])});
        }
        topsoil.Add({TopsoilVertex(planet, left, left.face), TopsoilVertex(planet, right, right.face),
                     TopsoilVertex(planet, right, right.At(topsoilDepth)),
                     TopsoilVertex(planet, left, left.At(topsoilDepth))});
    }
}

void AddIsland(Chunks& fill, Chunks& topsoil, const TerrainPiece& piece, const PlanetLook& planet) {
    std::vector<Vec2> outline;
    for (const TerrainPoint& point : piece.Face()) outline.push_back(point.position);
    outline.pop_back();
    // One column serves all of it, since its convex parts may be as wide as it is.
    const Column column(piece, {(piece.Left() + piece.Right()) / 2, 0});
    for (const Shape& part : SplitIntoConvex(outline)) {
        std::vector<Vertex> fillCorners;
        std::vector<Vertex> topsoilCorners;
        for (const Vec2& point : part.points) {
            fillCorners.push_back(FillVertex(planet, column, point));
            topsoilCorners.push_back(TopsoilVertex(planet, column, point));
        }
        fill.Add(fillCorners);
        topsoil.Add(topsoilCorners);
    }
}

void DrawSoil(Object& parent, const TerrainPiece& piece, const PlanetLook& planet) {
    Chunks fill(planet.fill.Page(), TerrainOrder::kFill, Blend::Opaque);
    Chunks topsoil(planet.topsoil.Page(), TerrainOrder::kTopsoil);
    (piece.GetKind() == Kind::Island ? AddIsland : AddSlab)(fill, topsoil, piece, planet);
    std::vector<GroundFill::Chunk> strata = fill.MoveTo(parent);
    topsoil.MoveTo(parent);
    if (piece.GetKind() != Kind::Ground) return;
    // The face is straight between its points, so its lowest over a stretch lies at one of them or at an end.
    for (GroundFill::Chunk& chunk : strata) {
        chunk.lowestFace = std::min(piece.HeightAt(chunk.left), piece.HeightAt(chunk.right));
        for (const TerrainPoint& point : piece.Face()) {
            if (point.position.x > chunk.left && point.position.x < chunk.right) {
                chunk.lowestFace = std::min(chunk.lowestFace, point.position.y);
            }
        }
    }
    parent.Add<GroundFill>(std::move(strata));
}

bool IsSteep(Vec2 direction) {
    return std::abs(direction.y) > 2 * std::abs(direction.x);
}

/// From a point of the outline toward the air, one metre away from the stretch that runs along `direction`.
Vec2 Outward(Vec2 direction, Vec2 neighbour) {
    if (glm::dot(direction, neighbour) > kSmoothBend) return Rotated(Normalized(direction + neighbour), 90);
    // An upright cut lies flush with a cliff, and meets the next stretch's cut.
    return IsSteep(direction) ? Rotated(direction, 90) : Vec2(0, 1 / direction.x);
}

void DrawEdges(Object& parent, const TerrainPiece& piece, const std::vector<TerrainPoint>& outline) {
    const bool closed = piece.GetKind() == Kind::Island;
    const auto count = std::ssize(outline) - 1;
    const auto pointAt = [&](std::ptrdiff_t index) { return outline[static_cast<std::size_t>(index)]; };
    const auto directionOf = [&](std::ptrdiff_t index) {
        index = closed ? (index + count) % count : Clamp<std::ptrdiff_t>(index, 0, count - 1);
        return Normalized(pointAt(index + 1).position - pointAt(index).position);
    };

    const auto orderOf = [&](std::ptrdiff_t index) {
        const Vec2 direction = directionOf(index);
        return IsSteep(direction) || (closed && direction.x < 0) ? TerrainOrder::kCliff : TerrainOrder::kEdge;
    };

    std::map<std::pair<int, std::string>, Chunks> edges;
    Chunks ink({}, TerrainOrder::kInk);
    std::vector<float> travelled{0};
    // Across the strip at `point`: its top in the air, and its foot in the ground `depth` of the way down. Where it
    // blends into the next surface, the whole picture is squeezed toward the surface line and fades out.
    const auto across = [&](const Rect& strip, Vec2 point, Vec2 outward, float along, float depth = 1,
                            float alpha = 1) {
        Vec2 inner = point + outward * (strip.min.y * depth);
        // Under the lip of a ramp or an island, the edge would otherwise stick out into the air.
        const float height = piece.HeightAt(inner.x);
        if ((inner.y - height) * piece.Inward() < 0) inner.y = height;
        const float u = along / strip.Width();
        const Color colour = Color::White().WithAlpha(alpha);
        return std::pair(Vertex{point + outward * strip.max.y, {u, 1}, colour}, Vertex{inner, {u, 0}, colour});
    };
    for (std::ptrdiff_t index = 0; index < count; ++index) {
        const Vec2 direction = directionOf(index);
        const Surface& surface = *pointAt(index).surface;
        const Rect strip = surface.edge.Bounds();
        const Vec2 from = pointAt(index).position;
        const Vec2 to = pointAt(index + 1).position;
        const auto [fromOuter, fromInner] =
            across(strip, from, Outward(direction, directionOf(index - 1)), travelled.back());
        travelled.push_back(travelled.back() + glm::distance(from, to));
        const auto [toOuter, toInner] = across(strip, to, Outward(direction, directionOf(index + 1)), travelled.back());
        const int order = orderOf(index);
        edges.try_emplace({order, surface.name}, surface.edge.Page(), order)
            .first->second.Add({fromOuter, toOuter, toInner, fromInner});

        // The edge above a cliff covers the cliff's own outline.
        if (direction.x != 0) continue;
        const Vec2 side(kInkWidth / 2, 0);
        ink.Add({{from - side, {}, kInk}, {from + side, {}, kInk}, {to + side, {}, kInk}, {to - side, {}, kInk}});
    }

    // Where the surface changes, each side's strip runs on over the other's from full strength, thinning and fading
    // out. A run-on goes into its own surface's chunks, so the two strips lie in the same order on both sides of the
    // joint, and each of them carries on across it unbroken: no height of the fringe ends in an upright cut.
    const auto runOn = [&](std::ptrdiff_t joint, const Surface& surface, int way) {
        const Rect strip = surface.edge.Bounds();
        Chunks& chunks =
            edges.try_emplace({TerrainOrder::kEdge, surface.name}, surface.edge.Page(), TerrainOrder::kEdge)
                .first->second;
        const float start = travelled[static_cast<std::size_t>(joint)];
        // Its top, the surface line and its foot. Only the part under the line is squeezed, toward the line, so the
        // line and what stands in the air stay where the strip beneath has them.
        const auto at = [&](Vec2 point, Vec2 outward, float covered) {
            const float share = covered / kBlendLength;
            const float strength = 1 - share * share * (3 - 2 * share);
            const auto [outer, inner] = across(strip, point, outward, start + static_cast<float>(way) * covered,
                                               Lerp(kBlendDepth, 1.0f, strength), strength);
            Vertex line = inner;
            line.position = point;
            line.uv.y = -strip.min.y / strip.Height();
            return std::array{outer, line, inner};
        };
        float covered = 0;
        // Stretch `index` runs from point `index` to the next; going back, from the joint its start is the far end.
        for (std::ptrdiff_t index = way > 0 ? joint : joint - 1;
             index >= 0 && index < count && covered < kBlendLength && orderOf(index) == TerrainOrder::kEdge;
             index += way) {
            const Vec2 direction = directionOf(index);
            const std::ptrdiff_t near = way > 0 ? index : index + 1;
            const Vec2 from = pointAt(near).position;
            const Vec2 to = pointAt(way > 0 ? index + 1 : index).position;
            const float length = glm::distance(from, to);
            // The strip beneath turns its cut from the mitre at one end of the stretch to the mitre at the other.
            const Vec2 nearOutward = Outward(direction, directionOf(index - way));
            const Vec2 farOutward = Outward(direction, directionOf(index + way));
            const float reach = std::min(length, kBlendLength - covered);
            const int pieces = std::max(1, CeilToInt(reach / kBlendPiece));
            const auto column = [&](float along) {
                const float t = along / length;
                return at(Lerp(from, to, t), Lerp(nearOutward, farOutward, t), covered + along);
            };
            auto previous = column(0);
            for (int piece = 1; piece <= pieces; ++piece) {
                const auto next = column(reach * static_cast<float>(piece) / static_cast<float>(pieces));
                const auto& left = way > 0 ? previous : next;
                const auto& right = way > 0 ? next : previous;
                // Corners in order round each shape, left to right along the top.
                for (std::size_t row = 0; row + 1 < left.size(); ++row) {
                    chunks.Add({left[row], right[row], right[row + 1], left[row + 1]});
                }
                previous = next;
            }
            covered += reach;
        }
    };
    for (std::ptrdiff_t joint = 1; joint < count; ++joint) {
        const Surface& before = *pointAt(joint - 1).surface;
        const Surface& after = *pointAt(joint).surface;
        if (&before == &after || orderOf(joint - 1) != TerrainOrder::kEdge || orderOf(joint) != TerrainOrder::kEdge) {
            continue;
        }
        runOn(joint, before, 1);
        runOn(joint, after, -1);
    }

    // At the foot of a cliff, where the ground goes on from below it, the cliff's strip would end in a level cut
    // through its picture, as if the ground beside it sliced it off. It runs on instead, past the foot and into the
    // solid that lies on in the cliff's own line, keeping to the cliff's side of that line and thinning and fading out
    // as a surface's run-on does: the rock looks buried, not cut.
    std::vector<Vec2> solid;
    for (const TerrainPoint& point : outline) solid.push_back(point.position);
    const auto inSolid = [&](Vec2 place) {
        bool inside = false;
        for (std::size_t index = 0, last = solid.size() - 1; index < solid.size(); last = index++) {
            const Vec2 a = solid[index];
            const Vec2 b = solid[last];
            if ((a.y > place.y) != (b.y > place.y) && place.x < a.x + (b.x - a.x) * (place.y - a.y) / (b.y - a.y)) {
                inside = !inside;
            }
        }
        return inside;
    };
    // `way` is 1 for a foot at the cliff's far end, and -1 for one at its near end.
    const auto sinkFoot = [&](std::ptrdiff_t cliff, int way) {
        const std::ptrdiff_t next = cliff + way;
        if (!closed && (next < 0 || next >= count)) return;
        const Vec2 direction = directionOf(cliff);
        const Vec2 onward = directionOf(next);
        // The solid lies on the right of the outline, so the outline turns left at a foot, and right over a brow.
        const float turn = way > 0 ? Cross(direction, onward) : Cross(onward, direction);
        if (orderOf(next) == TerrainOrder::kCliff || turn <= 0 || glm::dot(direction, onward) > kSmoothBend) return;
        const Surface& surface = *pointAt(cliff).surface;
        const Rect strip = surface.edge.Bounds();
        Chunks& chunks =
            edges.try_emplace({TerrainOrder::kCliff, surface.name}, surface.edge.Page(), TerrainOrder::kCliff)
                .first->second;
        const std::ptrdiff_t corner = way > 0 ? cliff + 1 : cliff;
        const Vec2 foot = pointAt(corner).position;
        const Vec2 onwards = direction * static_cast<float>(way);
        const Vec2 outward = Rotated(direction, 90);
        const float start = travelled[static_cast<std::size_t>(corner)];
        // The surface line and the foot of the strip, `covered` metres past the cliff's foot; nothing once either
        // would leave the solid.
        const auto column = [&](float covered) -> std::optional<std::array<Vertex, 2>> {
            const float share = covered / kBlendLength;
            const float strength = 1 - share * share * (3 - 2 * share);
            const Vec2 line = foot + onwards * covered;
            const Vec2 inner = line + outward * (strip.min.y * Lerp(kBlendDepth, 1.0f, strength));
            if (covered > 0 && (!inSolid(line - outward * kInkWidth) || !inSolid(inner))) return std::nullopt;
            const float u = (start + static_cast<float>(way) * covered) / strip.Width();
            const Color colour = Color::White().WithAlpha(strength);
            return std::array{Vertex{line, {u, -strip.min.y / strip.Height()}, colour}, Vertex{inner, {u, 0}, colour}};
        };
        const int pieces = CeilToInt(kBlendLength / kBlendPiece);
        auto previous = column(0);
        for (int piece = 1; piece <= pieces; ++piece) {
            const auto further = column(kBlendLength * static_cast<float>(piece) / static_cast<float>(pieces));
            if (!further) return;
            chunks.Add({(*previous)[0], (*further)[0], (*further)[1], (*previous)[1]});
            previous = further;
        }
    };
    for (std::ptrdiff_t index = 0; index < count; ++index) {
        if (orderOf(index) != TerrainOrder::kCliff || !IsSteep(directionOf(index))) continue;
        sinkFoot(index, 1);
        sinkFoot(index, -1);
    }
    for (auto& [key, chunks] : edges) chunks.MoveTo(parent);
    ink.MoveTo(parent);
}

void AddColliders(Object& parent, const std::vector<TerrainPoint>& outline) {
    std::vector<Vec2> stretch{outline.front().position};
    for (std::size_t index = 1; index < outline.size(); ++index) {
        const Surface& surface = *outline[index - 1].surface;
        stretch.push_back(outline[index].position);
        if (index + 1 < outline.size() && outline[index].surface == &surface) continue;

        const bool closed = stretch.front() == stretch.back();
        if (closed) stretch.pop_back();
        Object& object = parent.AddChild(surface.name);
        object.SetLayer(surface.layer);
        object.Add<ChainCollider>(std::exchange(stretch, {outline[index].position}), closed)
            .SetMaterial(surface.material);
    }
}

}  // namespace

void BuildTerrain(Object& parent, const TerrainPiece& piece, const PlanetLook& planet) {
    Object& terrain = parent.AddChild("Terrain");
    const std::vector<TerrainPoint> outline = piece.Outline();
    AddColliders(terrain, outline);
    DrawSoil(terrain, piece, planet);
    DrawEdges(terrain, piece, outline);
}

}  // namespace Quarn::Track
