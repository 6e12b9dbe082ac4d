/*
 * Turns fractal noise into clusters of neighbouring hexagons and sorts their cells into waves. The
 * generator sums octaves and stretches the sums over the whole range, then `FindIn` scans its own
 * copy of the map and lets a `ShapeGrower` flood each cluster. Taken cells are marked in that
 * copy, so no cell ends up in two clusters.
 */
#include "ui/fx/hexagon_shapes.h"

#include <algorithm>
#include <limits>

#include "engine/base/random.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

constexpr int kOctaveSpread = 100000;
constexpr float kSmallestScale = 0.001f;
/// Marks a cell that belongs to a shape.
constexpr float kTaken = -1;

struct ShapeGrower {
    void Take(HexagonCell cell) {
        // Marked before the neighbours are tried, or the recursion would come back to this cell.
        map[cell.row][cell.column] = kTaken;
        cells.push_back(cell);
        // Odd rows sit half a cell to the right, so the second diagonal neighbour changes sides:
        // (2, 3) touches (1, 2) and (1, 3), while (1, 3) touches (2, 3) and (2, 4).
        const int side = cell.row % 2 == 0 ? -1 : 1;
        for (const HexagonCell step : {HexagonCell{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, side}, {1, side}}) {
            const HexagonCell next{cell.row + step.row, cell.column + step.column};
            if (Joins(next)) Take(next);
        }
    }

    // The bounds come first, as they guard the map access. The mark fails the last test only while
    // `cut` is above -1.
    bool Joins(HexagonCell cell) const {
        return cell.row >= 0 && cell.row < std::ssize(map) && cell.column >= 0 &&
               cell.column < std::ssize(map[cell.row]) && std::ssize(cells) <= maxCells &&
               map[cell.row][cell.column] >= cut;
    }

    NoiseMap& map;
    float cut;
    int maxCells;
    std::vector<HexagonCell> cells;
};

}  // namespace

NoiseMap PerlinNoiseGenerator::GenerateNoiseMap(int mapWidth, int mapHeight, float scale, int octaves,
                                                float persistance, float lacunarity, Vec2 offset, int seed) {
    RandomSource seeded(static_cast<std::uint64_t>(seed));
    RandomSource& random = seed == 0 ? CosmeticRandom() : seeded;
    std::vector<Vec2> origins;
    origins.reserve(static_cast<std::size_t>(std::max(octaves, 0)));
    for (int i = 0; i < octaves; ++i) {
        // Each octave reads its own region of the noise.
        origins.push_back(
            offset + Vec2{random.Range(-kOctaveSpread, kOctaveSpread), random.Range(-kOctaveSpread, kOctaveSpread)});
    }
    if (scale <= 0) scale = kSmallestScale;

    NoiseMap map(mapWidth, std::vector<float>(mapHeight));
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (int x = 0; x < mapWidth; ++x) {
        for (int y = 0; y < mapHeight; ++y) {
            // Measured from the middle of the map, so that a change of scale zooms around the
            // centre.
            Vec2 place = (Vec2(x, y) - Vec2(mapWidth, mapHeight) / 2.0f) / scale;
            float amplitude = 1;
            for (const Vec2& origin : origins) {
                map[x][y] += (Noise(origin.x + place.x, origin.y + place.y) * 2 - 1) * amplitude;
                amplitude *= persistance;
                place *= lacunarity;
            }
            lowest = std::min(lowest, map[x][y]);
            highest = std::max(highest, map[x][y]);
        }
    }
    // Relative to this map's own extremes, so it has to wait for all sums. Between -0.6 and 0.4, a
    // sum of 0.2 becomes 0.8.
    for (std::vector<float>& row : map) {
        for (float& value : row) value = InverseLerp(lowest, highest, value);
    }
    return map;
}

std::vector<HexagonShapeParticleUI> HexagonShapeParticleUI::FindIn(NoiseMap map, float cut, int maxCells) {
    std::vector<HexagonShapeParticleUI> shapes;
    for (int row = 0; row < std::ssize(map); ++row) {
        for (int column = 0; column < std::ssize(map[row]); ++column) {
            if (map[row][column] <= cut) continue;
            ShapeGrower grower{map, cut, maxCells};
            grower.Take({row, column});
            const std::vector<HexagonCell>& cells = grower.cells;
            // Single cells are dropped but stay marked. What the size limit cuts off can start a
            // cluster of its own later in the scan.
            if (cells.size() > 1) shapes.emplace_back(cells, cells[CosmeticRandom().Index(cells.size())]);
        }
    }
    // The scan runs from the top row down, and the clusters would otherwise light up in that
    // order.
    CosmeticRandom().Shuffle(shapes);
    return shapes;
}

// The larger of the two index distances: from (4, 4), the cell (6, 5) is in wave 2.
int HexagonShapeParticleUI::WaveOf(HexagonCell cell) const {
    return std::max(std::abs(cell.row - _animCenterPosition.row), std::abs(cell.column - _animCenterPosition.column));
}

int HexagonShapeParticleUI::MaxDistanceFromAnimCenter() const {
    int last = 0;
    for (const HexagonCell cell : _gridIndexes) last = std::max(last, WaveOf(cell));
    return last;
}

std::vector<HexagonCell> HexagonShapeParticleUI::GetHexagonsIndexesByWave(int wave) const {
    std::vector<HexagonCell> cells = _gridIndexes;
    std::erase_if(cells, [&](HexagonCell cell) { return WaveOf(cell) != wave; });
    return cells;
}

}  // namespace Quarn::UI
