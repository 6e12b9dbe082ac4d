/*
 * Restarts an item's entrance, fading and moving its face over the same duration.
 */
#include "ui/motion/animation_item_list_appear.h"

#include "engine/ui/ui_tweens.h"
#include "ui/motion/rover_tween_extensions.h"

namespace Quarn::UI {

using namespace Engine;

Tween AnimationItemListAppear::Appear() {
    RoverTweenExtensions::KillAndNull(_appearTween);
    UiRect& face = _canvasGroup->Box();
    // The start values are set at once because the tween may begin later in a cascade; until then
    // the item would show at its old place.
    _canvasGroup->SetAlpha(StartFadeValue);
    face.SetAnchoredPosition(StartAnchorValue);
    return _appearTween = Tween::Sequence(*this)
                              .Append(Tweens::Fade(*_canvasGroup, FinalFadeValue, DurationTime).From(StartFadeValue))
                              .Join(Tweens::AnchoredMove(face, FinalAnchorValue, DurationTime)
                                        .From(StartAnchorValue)
                                        .SetEase(AnimationEase));
}

}  // namespace Quarn::UI
