#pragma once

#include <vector>

#include "engine/base/math.h"

/// The clusters of a hexagon grid that light up together. Odd rows are shifted right by half a cell.
namespace Quarn::UI {

/// By row, then by column.
using NoiseMap = std::vector<std::vector<float>>;

namespace PerlinNoiseGenerator {
/// `mapWidth` rows of `mapHeight` values of fractal noise, spread over 0..1. Seed 0 gives a new map each time.
NoiseMap GenerateNoiseMap(int mapWidth, int mapHeight, float scale, int octaves, float persistance, float lacunarity,
                          Engine::Vec2 offset, int seed);
}  // namespace PerlinNoiseGenerator

struct HexagonCell {
    int row = 0;
    int column = 0;
    bool operator==(const HexagonCell&) const = default;
};

/// One cluster, which lights up in waves from one of its cells outward.
class HexagonShapeParticleUI {
public:
    /// The clusters of two cells or more, in random order. One starts at a cell above `cut`, and takes in neighbours
    /// that are not below it until it holds more than `maxCells`.
    static std::vector<HexagonShapeParticleUI> FindIn(NoiseMap map, float cut, int maxCells);

    HexagonShapeParticleUI(std::vector<HexagonCell> cells, HexagonCell centre)
        : _gridIndexes(std::move(cells)), _animCenterPosition(centre) {}

    const std::vector<HexagonCell>& GridIndexes() const { return _gridIndexes; }
    /// The number of the last wave.
    int MaxDistanceFromAnimCenter() const;
    std::vector<HexagonCell> GetHexagonsIndexesByWave(int wave) const;

private:
    int WaveOf(HexagonCell cell) const;

    std::vector<HexagonCell> _gridIndexes;
    HexagonCell _animCenterPosition;
};

}  // namespace Quarn::UI
