#pragma once

#include "core/kinds/vibration_types.h"

namespace Quarn::Vibration {

/// Where the race asks for haptic feedback, and the player's setting for it. There is no vibrator to drive.
class VibrationManager {
public:
    /// Reads the setting; a change made elsewhere afterwards is not seen.
    VibrationManager();
    static VibrationManager& Instance();

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive);
    void Vibrate(VibrationTypes /*vibrationType*/) const {}
    bool HasVibrator() const { return false; }

private:
    bool _isActive;
};

}  // namespace Quarn::Vibration
