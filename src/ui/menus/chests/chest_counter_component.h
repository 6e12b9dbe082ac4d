#pragma once

#include "engine/base/curve.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// The bubble on a crate that says how many items are still inside. Each step is a sequence for the caller to join.
class ChestCounterComponent : public Engine::Component {
public:
    /// The bubble appears with `counter` in it.
    Engine::Tween GetInitialSequence(int counter);
    /// The number fades out and, unless `counter` is 0, back in as the new one.
    Engine::Tween GetCounterChangeSequence(int counter);
    /// The bubble fades away.
    Engine::Tween GetOutSequence();

    // The layout fills these.

    Engine::Ref<Engine::CanvasGroup> _counterCanvasGroup;
    Engine::Ref<Engine::Text> _counterText;
    float _initDuration = 0.1f;
    float _changeCounterDuration = 0.2f;
    /// The bubble's alpha as it appears.
    Engine::Curve _initAlphaCurve;
    /// The number's alpha over a change: fading out toward 0.5 and back in toward 1.
    Engine::Curve _counterAlphaCurve;

private:
    void SetGroupAlpha(float alpha) const;
    void SetTextAlpha(float alpha) const;
};

}  // namespace Quarn::UI
