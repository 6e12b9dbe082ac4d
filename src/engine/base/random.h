#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/base/math.h"

namespace Engine {

/// A small random source that gives the same numbers for the same seed on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    /// Both ends are included.
    float Range(float min, float max);
    /// In 0..1, both included.
    float Value();
    /// A place in a collection of `size` elements.
    std::size_t Index(std::size_t size) { return size == 0 ? 0 : Next() % size; }
    Vec2 InsideUnitCircle();

    template <class Collection>
    void Shuffle(Collection& items) {
        for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Index(left)]);
    }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The source for what decides the game: rewards, draws and physics. Seeded by `RuntimeOptions::seed`.
RandomSource& Random();
/// The source for what is only seen or heard, so that effects never shift a draw of the other.
RandomSource& CosmeticRandom();

}  // namespace Engine
