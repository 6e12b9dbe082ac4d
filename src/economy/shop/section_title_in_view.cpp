#include "economy/shop/section_title_in_view.h"

#include <algorithm>

namespace Quarn::UI {

using namespace Engine;

void SectionTitleInView::OnLateUpdate() {
    if (!_section || !_head || !_view) return;
    const Rect section = _section->WorldBounds();
    const Rect view = _view->WorldBounds();
    const Rect head = _head->WorldBounds();
    const float width = head.max.x - head.min.x;
    if (width <= 0 || _head->Size().x <= 0) return;
    // World lengths to the head's own.
    const float scale = width / _head->Size().x;
    const float inset = _inset * scale;
    // Where the head stands when it is not moved.
    const float shifted = (_head->AnchoredPosition().x - _rest.x) * scale;
    const float left = head.min.x - shifted;
    const float right = head.max.x - shifted;

    // Into the visible part of its section, its margin away from the screen's edge, or without the margin where the
    // part is too narrow for that. First its right end, then its left, so that a part too narrow for it even so shows
    // the title's start.
    const auto into = [&](float margin) {
        const float seenLeft = std::max(view.min.x, section.min.x) + margin;
        const float seenRight = std::min(view.max.x, section.max.x) - margin;
        float by = 0;
        if (right > seenRight) by = seenRight - right;
        if (left + by < seenLeft) by = seenLeft - left;
        return by;
    };
    float by = into(inset);
    if (left + by < view.min.x || right + by > view.max.x) by = into(0);
    // Never out of its section.
    by = std::clamp(by, std::min(0.0f, section.min.x - left), std::max(0.0f, section.max.x - right));
    _head->SetAnchoredPosition({_rest.x + by / scale, _head->AnchoredPosition().y});
}

}  // namespace Quarn::UI
