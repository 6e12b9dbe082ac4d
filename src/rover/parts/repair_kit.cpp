/*
 * Fills the kit's health from the part's power, and when the kit is lost takes what it had left
 * off the black box's shown total.
 */
#include "rover/parts/repair_kit.h"

#include "rover/race/rover_black_box.h"

namespace Quarn::Physics {

void RoverPartRepairKitSpecialPhysics::Initialize() {
    SetupProperties();
    WhenLost([this] {
        auto& shown = RoverBlackBox::Instance()->RepairPoints;
        shown.Set(shown.Value() - _repairHp.Value());
    });
}

void RoverPartRepairKitSpecialPhysics::SetupProperties() {
    _maxHP = static_cast<int>(RPE().PropertyValue(RoverPartProperties::Power));
    _repairHp.Set(_maxHP);
}

}  // namespace Quarn::Physics
