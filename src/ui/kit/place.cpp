/*
 * Works out a place from its margins, and writes places onto rectangles.
 */
#include "ui/kit/place.h"

namespace Quarn::UI::Kit {

using namespace Engine;

At At::Fill(float left, float bottom, float right, float top) {
    // Margins of 60, 60, 60 and 90 move the centre down by 15 and take 120 by 150 off the parent's
    // size.
    return {{0, 0}, {1, 1}, Anchor::kCentre, Vec2(left - right, bottom - top) / 2.0f, {-left - right, -bottom - top}};
}

void At::ApplyTo(UiRect& rect) const {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
}

}  // namespace Quarn::UI::Kit
