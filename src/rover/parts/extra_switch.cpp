/*
 * Shows or hides its object by comparing the owned part's extra flag with _enabledOnExtra; without
 * an owned part the object stays as it was.
 */
#include "rover/parts/extra_switch.h"

#include "data/progress/core_data.h"
#include "data/progress/user_part.h"
#include "data/progress/user_progress.h"
#include "engine/scene/object.h"

namespace Quarn::Physics {

void RoverPartExtraSpecialPhysics::SetupProperties() {
    const auto owned = Data::CoreData::BasicUserProgress().RoverParts().Value().ValueOr(RPE().GetElementID());
    if (owned) Owner().SetActive(owned->Extra.Value() == _enabledOnExtra);
}

}  // namespace Quarn::Physics
