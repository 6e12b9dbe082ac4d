/*
 * Sizes a rectangle after another one or after its own sprite.
 */
#include "ui/layout/size_followers.h"

#include "engine/ui/image.h"

namespace Quarn::UI {

using namespace Engine;

Routine ResizeByAnotherRectUI::ResizeAfterLayout() {
    // Layout may still change the source during this frame, so its size is read at the end.
    co_await EndOfFrame();
    _targetRect->SetSize(_sourceRect->Size());
}

void ImageNativeSize::FitSelf(Axis axis) {
    const Image* image = Owner().Get<Image>();
    // An offset of 0.1 turns 200 into 220. Without a sprite the size stays as it was.
    if (image && image->GetSprite()) Box().SetSize(axis, image->GetSprite().Size()[axis] * (1 + _scaleOffset));
}

}  // namespace Quarn::UI
