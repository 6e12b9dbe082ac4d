/*
 * Builds one hop of the arrow as a tween sequence and leaves playing it to the caller.
 */
#include "ui/motion/upgrade_arrow_animation_ui.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace Quarn::UI {

using namespace Engine;

Tween UpgradeArrowAnimationUI::GetArrowPointerAnimation() {
    // Read once per call, so a call in mid-hop would take the raised height as the rest.
    const float rest = _arrow->AnchoredPosition().y;
    // Join runs beside the Append before it: the defaults take 0.4 + 0.4 + 0.3 = 1.1 seconds.
    return Tween::Sequence(*this)
        .Append(Tweens::AnchoredMoveY(*_arrow, rest + ArrowMovementY, ArrowAnimCycleTime).SetEase(ArrowMoveUpEase))
        .Join(Tweens::Scale(_arrow->Owner(), ArrowScaleOnTop, ArrowAnimCycleTime).SetEase(ArrowScaleEase))
        .Append(Tweens::AnchoredMoveY(*_arrow, rest, ArrowAnimCycleTime).SetEase(ArrowMoveDownEase))
        .Join(Tweens::Scale(_arrow->Owner(), ArrowScaleOnDown, ArrowAnimCycleTime).SetEase(ArrowScaleEase))
        .AppendInterval(ArrowCycleDelay);
}

}  // namespace Quarn::UI
