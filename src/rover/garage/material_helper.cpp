/*
 * Sets up both part materials as unlit, and starts the first with its crossing highlight and holo
 * factor off.
 */
#include "rover/garage/material_helper.h"

namespace Quarn {

MaterialHelper::MaterialHelper() : _roverConstructorPart("garage_part"), _roverDisconnectedPart("garage_loose_part") {
    _roverConstructorPart.SetLightingMode(Engine::Lighting::Unlit);
    _roverConstructorPart.Set(kCrossingHighlight, 0.0f).Set(kHoloFactor, 0.0f);
    _roverDisconnectedPart.SetLightingMode(Engine::Lighting::Unlit);
}

}  // namespace Quarn
