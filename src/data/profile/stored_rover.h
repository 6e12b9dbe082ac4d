#pragma once

#include <string>
#include <vector>

#include "core/packing/float_rounding.h"

namespace Quarn::Backend {

/// One placed part, as the profile and the ghosts store it.
struct SubclassRoverModelElement {
    /// The part's id.
    std::string ID;
    /// The name that tells it from the rover's other parts.
    std::string name;
    /// On the garage's grid.
    SubclassPosition position;
    /// Degrees, counter-clockwise.
    int rotation = 0;

    bool operator==(const SubclassRoverModelElement&) const = default;
};

using StoredRover = std::vector<SubclassRoverModelElement>;

}  // namespace Quarn::Backend
