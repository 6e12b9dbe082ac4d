#pragma once

#include "engine/scene/component.h"

namespace Lumo {

/// On the channels whose page delivers touches in its own way, adds the page's input component to its object.
class WXTouchInputAdapter : public Engine::Component {
    void OnCreate() override;
};

/// Marks an object whose touches the page overrides. It has no behaviour of its own.
class OverrideTouchInWx : public Engine::Component {};

}  // namespace Lumo
