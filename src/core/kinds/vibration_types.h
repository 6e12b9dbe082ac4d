/*
 * Names the kinds of vibration that code can ask for.
 */
#pragma once

#include "engine/base/enum_names.h"

namespace Quarn {

NAMED_ENUM(VibrationTypes, Success, Warning, Error, LightImpact, MediumImpact, HeavyImpact, Selection);

}  // namespace Quarn
