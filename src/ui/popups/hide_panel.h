#pragma once

#include "engine/scene/object.h"

namespace Quarn::UI {

/// Gives a control or an animation a way to switch this object off.
class HidePanel : public Engine::Component {
public:
    void DeActive() { Owner().SetActive(false); }
};

}  // namespace Quarn::UI
