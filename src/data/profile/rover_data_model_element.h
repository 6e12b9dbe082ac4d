#pragma once

#include <string>
#include <vector>

#include "data/profile/stored_rover.h"

namespace Quarn::Data::DataItem {

/// One placed part as the garage hands it to the race: its stored values, and where it is joined to its neighbours.
class RoverDataModelElement {
public:
    RoverDataModelElement() = default;
    /// Without neighbours, which are not stored.
    explicit RoverDataModelElement(const Backend::SubclassRoverModelElement& stored);

    Backend::SubclassRoverModelElement ToSubclassRME() const;

    /// `jointPoint` is in this part's own frame, from its centre.
    void AddNeighbour(std::string elementName, Engine::Vec3 jointPoint);
    /// One entry in each for every bound connection point, so a neighbour may be listed twice.
    const std::vector<std::string>& NearElementsNames() const { return _nearElementsNames; }
    const std::vector<Engine::Vec3>& NearElementsJointPoints() const { return _nearElementsJointPoints; }

    /// The part's id.
    std::string ElementID;
    std::string ElementName;
    /// In the garage's cells.
    Engine::Vec3 Position;
    /// Degrees, counter-clockwise.
    int Rotation = 0;

    bool operator==(const RoverDataModelElement&) const = default;

private:
    std::vector<std::string> _nearElementsNames;
    std::vector<Engine::Vec3> _nearElementsJointPoints;
};

}  // namespace Quarn::Data::DataItem
