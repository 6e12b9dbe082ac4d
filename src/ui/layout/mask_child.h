#pragma once

#include "engine/ui/masks.h"

namespace Quarn::UI {

/// Lets the graphic on its object add its shape to the mask around it, such as a tab on the rim of a masked card.
class MaskChild final : public Engine::Component {
public:
    bool IsAffectingParentMask() const { return _extension->IsEnabled(); }
    void SetIsAffectingParentMask(bool affects) { _extension->SetEnabled(affects); }

private:
    void OnAttach() override { _extension = Owner().Add<Engine::MaskExtension>(); }

    Engine::Ref<Engine::MaskExtension> _extension;
};

}  // namespace Quarn::UI
