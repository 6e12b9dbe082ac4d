#pragma once

#include "rover/parts/part_behaviour.h"

namespace Quarn::Physics {

/// Shows its object only with the part's extra upgrade, or only without it.
class RoverPartExtraSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    RoverPartExtraSpecialPhysics(const PartTemplate& part, bool enabledOnExtra)
        : RoverPartBaseSpecialPhysics(part), _enabledOnExtra(enabledOnExtra) {}

    bool EnabledOnExtra() const { return _enabledOnExtra; }
    void SetupProperties() override;

private:
    bool _enabledOnExtra;
};

}  // namespace Quarn::Physics
