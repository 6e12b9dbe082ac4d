/*
 * Dresses one terrain piece at random: ScatterStones buries stones in its body, then each kind of
 * decoration is strewn along its surface, where Fits tests a spot and Plant fills it. All the
 * draws come from the one RandomSource the caller passes, so adding, removing or reordering a draw
 * changes everything placed after it. Inward gives the direction into the terrain, which lets the
 * same sums serve floors and ceilings.
 */
#include "world/layout/scenery.h"

#include "core/presets/sorting_presets.h"
#include "engine/draw/light.h"
#include "world/layout/planet_look.h"
#include "world/layout/terrain_builder.h"
#include "world/layout/track_sprites.h"

using namespace Engine;
using namespace Quarn::Presets::SortingPresets;

namespace Quarn::Track {
namespace {

constexpr float kStoneSpacing = 1.5f;
constexpr float kShallowestStone = 1.5f;
constexpr float kDeepestStone = 11;
/// No stone lies this near to a cliff.
constexpr float kStoneMargin = 1.6f;
constexpr float kGlowRadius = 6.5f;

void ScatterStones(Object& parent, const TerrainPiece& piece, const PlanetLook& planet, RandomSource& random) {
    if (planet.stones.empty() || piece.GetKind() == TerrainPiece::Kind::Island) return;
    // The margin at both ends keeps the side tests below within the piece, and a piece no wider
    // than 3.2 gets no stones. Steps vary from 0.45 to 2.55.
    for (float x = piece.Left() + kStoneMargin; x < piece.Right() - kStoneMargin;
         x += kStoneSpacing * random.Range(0.3f, 1.7f)) {
        // The product of two draws favours shallow stones. A result of 0.5 puts the stone 1.5 +
        // 0.5 * 9.5 = 6.25 deep.
        const float deep = random.Value() * random.Range(0.4f, 1.0f);
        const float y = piece.HeightAt(x) + piece.Inward() * Lerp(kShallowestStone, kDeepestStone, deep);
        // Multiplying by Inward makes depth positive on either kind of piece. Both sides must be
        // more than 1 inside, or a stone near a cliff could show in the open air.
        const auto isBuried = [&](float side) { return (y - piece.HeightAt(x + side)) * piece.Inward() > 1; };
        if (!isBuried(-kStoneMargin) || !isBuried(kStoneMargin)) continue;

        const Sprite& sprite = planet.stones[random.Index(planet.stones.size())];
        SpriteRenderer& stone = AddSprite(parent, sprite, {x, y}, kTerrain, TerrainOrder::kStones);
        // Deeper stones take on more of the tint that the fill has far below.
        stone.SetTint(Lerp(Color::White(), planet.depth, deep));
        stone.Owner().SetLocalScale(random.Range(0.45f, 0.95f));
        stone.Owner().SetLocalAngle(random.Range(-20.0f, 20.0f));
    }
}

/// Whether the terrain carries it over its whole width.
bool Fits(const Decoration& decoration, const TerrainPiece& piece, float x, float reach) {
    return std::ranges::all_of(std::array{x - reach, x, x + reach}, [&](float place) {
        // At may find no terrain, so the point is tested before its surface is read.
        const auto point = piece.At(place);
        return point && std::ranges::count(decoration.on, point->surface->name) > 0 &&
               std::abs(piece.SlopeAt(place)) <= decoration.steepest;
    });
}

void Plant(Object& parent, const Decoration& decoration, const TerrainPiece& piece, float x, float scale, int order,
           bool mirrored) {
    const float slope = piece.SlopeAt(x);
    // An upright one is sunk until its downhill side is in the ground too.
    const float halfFoot = decoration.sprite.Bounds().Width() * scale / 3;
    // With a halfFoot of 1 on a 14 degree slope, the ground falls about 0.25 by the downhill side,
    // so it is sunk that much. Leaning ones turn with the slope instead.
    const float sunk = decoration.leans ? 0 : halfFoot * std::abs(std::tan(slope * kDegToRad));
    const Vec2 place(x, piece.HeightAt(x) + piece.Inward() * sunk);
    SpriteRenderer& sprite = AddSprite(parent, decoration.sprite, place, kBackDecor, order);
    sprite.SetFlipX(mirrored);
    sprite.Owner().SetLocalScale(scale);
    if (decoration.leans) sprite.Owner().SetLocalAngle(slope);
    if (!decoration.glow) return;

    sprite.SetMaterial(Material(Lighting::Unlit));
    sprite.Owner().Add<Light>(LightSettings{.color = *decoration.glow, .outerRadius = kGlowRadius * scale});
}

}  // namespace

void ScatterScenery(Object& parent, const TerrainPiece& piece, const PlanetLook& planet,
                    const std::vector<Vec2>& clearings, RandomSource& random) {
    ScatterStones(parent, piece, planet, random);

    // Clearings don't apply to ceilings. Each planted span joins this list, so kinds that come
    // earlier in the planet's decorations get first choice of the room.
    std::vector<Vec2> taken = piece.GetKind() == TerrainPiece::Kind::Ceiling ? std::vector<Vec2>() : clearings;
    int order = 0;
    for (const Decoration& decoration : planet.decorations) {
        ++order;
        for (float x = piece.Left() + decoration.every * random.Value(); x < piece.Right();
             x += decoration.every * random.Range(0.4f, 1.6f)) {
            const float scale = random.Range(decoration.scale.x, decoration.scale.y);
            // The same third of the width as Plant's halfFoot, so the ground that is tested is the
            // ground it stands on.
            const float reach = decoration.sprite.Bounds().Width() * scale / 3;
            const auto overlaps = [&](Vec2 span) { return x + reach > span.x && x - reach < span.y; };
            // A spot that fails is skipped, not retried nearby, so the real spacing can exceed
            // `every`. Spans that merely touch don't overlap.
            if (std::ranges::any_of(taken, overlaps) || !Fits(decoration, piece, x, reach)) continue;
            Plant(parent, decoration, piece, x, scale, order, random.Value() < 0.5f);
            taken.emplace_back(x - reach, x + reach);
        }
    }
}

}  // namespace Quarn::Track
