#pragma once

#include <string>
#include <vector>

namespace Quarn {

/// What a sector gives. `part` gives cards of a part, and `card` nothing.
enum class WheelType { coin, keycard, crystal, card, part, skin };

/// A share of the draw, both ends included.
struct WheelProbabilyValue {
    int min = 0;
    int max = 0;

    bool Contains(int draw) const { return draw >= min && draw <= max; }
};

/// One sector of the prize wheel.
struct WheelData {
    WheelType type{};
    /// A currency, a part, or the skins of an outfit.
    std::vector<std::string> ids;
    int count = 0;
    WheelProbabilyValue probability;
    std::string name;
};

/// The sectors in the wheel's order. Together they cover the draw from 0 to the last one's `max`.
const std::vector<WheelData>& WheelDatas();

}  // namespace Quarn
