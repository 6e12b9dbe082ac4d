#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace Quarn::UI {

/// Drops the face of a list item into place while it fades in. `ShiftAppend` makes a cascade of these.
class AnimationItemListAppear final : public Engine::Component {
public:
    /// The group's rectangle is moved, so it should lie inside the one that the list places.
    explicit AnimationItemListAppear(Engine::CanvasGroup& group) : _canvasGroup(group) {}

    /// Stops the previous appearance, and hides the item until the new one starts.
    Engine::Tween Appear();

    float DurationTime = 0.15f;
    float StartFadeValue = 0;
    float FinalFadeValue = 1;
    Engine::Vec2 StartAnchorValue{0, 50};
    Engine::Vec2 FinalAnchorValue{0};
    Engine::Ease AnimationEase = Engine::Ease::OutBack;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Tween _appearTween;
};

}  // namespace Quarn::UI
