#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

namespace Quarn::UI {

/// The hop of the arrow that marks an available upgrade.
class UpgradeArrowAnimationUI final : public Engine::Component {
public:
    explicit UpgradeArrowAnimationUI(Engine::UiRect& arrow) : _arrow(arrow) {}

    /// Up from where the arrow stands now, down again, and a rest. For the caller to loop.
    Engine::Tween GetArrowPointerAnimation();

    float ArrowMovementY = 16;
    /// Each way.
    float ArrowAnimCycleTime = 0.4f;
    float ArrowCycleDelay = 0.3f;
    Engine::Vec2 ArrowScaleOnTop{0.95f, 1.1f};
    Engine::Vec2 ArrowScaleOnDown{1};
    Engine::Ease ArrowScaleEase = Engine::Ease::OutQuad;
    Engine::Ease ArrowMoveUpEase = Engine::Ease::InQuad;
    Engine::Curve ArrowMoveDownEase = Engine::Curve::Smooth({{0, 0}, {0.55f, 1}, {0.75f, 0.85f}, {1, 1}});

private:
    Engine::Ref<Engine::UiRect> _arrow;
};

}  // namespace Quarn::UI
