/*
 * Converts a placed part between its stored form and the one handed to the race.
 */
#include "data/profile/rover_data_model_element.h"

#include "engine/base/strings.h"

namespace Quarn::Data::DataItem {

// Strips the clone mark from the name, so "Wheel(Clone)" becomes "Wheel".
RoverDataModelElement::RoverDataModelElement(const Backend::SubclassRoverModelElement& stored)
    : ElementID(stored.ID),
      ElementName(Engine::ReplaceAll(stored.name, "(Clone)", "")),
      Position(FloatRounding::ToV3FromSubPosition(stored.position)),
      Rotation(stored.rotation) {}

// The values follow the declaration order of the stored record's members; neighbours are dropped.
Backend::SubclassRoverModelElement RoverDataModelElement::ToSubclassRME() const {
    return {ElementID, ElementName, FloatRounding::ToSubclassPositionFromV3(Position), Rotation};
}

// Both lists grow together, so one index pairs a name with its joint.
void RoverDataModelElement::AddNeighbour(std::string elementName, Engine::Vec3 jointPoint) {
    _nearElementsNames.push_back(std::move(elementName));
    _nearElementsJointPoints.push_back(jointPoint);
}

}  // namespace Quarn::Data::DataItem
