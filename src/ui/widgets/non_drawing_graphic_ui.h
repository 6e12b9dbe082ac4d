#pragma once

#include "engine/ui/graphic.h"

namespace Quarn::UI {

/// An invisible area that receives touches.
class NonDrawingGraphicUI final : public Engine::Graphic {};

}  // namespace Quarn::UI
