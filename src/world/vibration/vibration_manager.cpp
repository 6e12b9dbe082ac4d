/*
 * Holds the vibration setting in memory and writes each change through to the user profile.
 */
#include "world/vibration/vibration_manager.h"

#include "data/progress/core_data.h"
#include "data/progress/user_profile.h"
#include "engine/runtime.h"

namespace Quarn::Vibration {

VibrationManager::VibrationManager() : _isActive(Data::CoreData::BasicUserProfile().IsVibrationActive()) {}

VibrationManager& VibrationManager::Instance() {
    return Engine::PerRun<VibrationManager>();
}

void VibrationManager::SetIsActive(bool isActive) {
    // `IsActive()` reads only this member, while a newly constructed manager starts from the
    // profile.
    _isActive = isActive;
    Data::CoreData::BasicUserProfile().SetIsVibrationActive(isActive);
}

}  // namespace Quarn::Vibration
