#pragma once

#include "engine/scene/object.h"

namespace Quarn::Track {

struct PlanetLook;

/// The template of a planet's "background": its sky, its layers and what drifts in its air.
Engine::Object& BuildBackground(const PlanetLook& planet);

}  // namespace Quarn::Track
