#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Quarn {

/// The title picture with a progress bar and a line of text, which the splash and the loading screen share.
struct LoadingPicture {
    /// Fills `parent`.
    static LoadingPicture Build(Engine::Object& parent);

    Engine::Slider& slider;
    Engine::Text& text;
};

}  // namespace Quarn
