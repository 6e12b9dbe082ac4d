#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace Quarn::UI {

/// Drives one number of the material of the graphic on its object.
class UIMaterialPropertyHandler : public Engine::Component {
public:
    explicit UIMaterialPropertyHandler(std::string materialProperty) : _materialProperty(std::move(materialProperty)) {}

    /// Lets the graphic flash: at 1 it is plain white.
    static UIMaterialPropertyHandler& AddWhitening(Engine::Graphic& graphic);

    float GetFloat() const;
    void SetFloat(float value);
    Engine::Tween DOValue(float endValue, float duration);

private:
    std::string _materialProperty;
};

}  // namespace Quarn::UI
