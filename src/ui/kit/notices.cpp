/*
 * Builds the small signs that draw attention to an element: a badge, a tip's anchor and a speech
 * bubble.
 */
#include "ui/kit/notices.h"

namespace Quarn::UI::Kit {

using namespace Engine;

NotificationMark& AddBadge(Under parent, float x, float y, const std::string& circle) {
    // With no offset the badge stands out 14 beyond the corner on both axes. Its pivot moves to
    // its centre, so that it scales in place.
    UiRect& corner = AddBox(parent, "Badge", At::TopRight(56, 56, x + 14, y + 14).Pivoted());
    // The flag is made before the circle, so the circle lies on top where they overlap.
    Text& flagText = AddText(AddImage(corner, "Flag", At::Right(132, 52, 6), "flag_red"), "Text",
                             At::Fill(12, 4, 24, 4), kSmall.Sized(28));
    Text& counter = AddText(AddImage(corner, "Circle", At::Centre(60, 56), circle), "Text", At::Fill(6), kSmall);
    auto& mark = corner.Owner().Add<NotificationMark>(flagText, counter);
    mark.Hide();
    return mark;
}

UITipAnchorComponent& AddTip(Under parent, TipAnchor side) {
    constexpr std::array kFacingEdge{Anchor::kBottom, Anchor::kLeft, Anchor::kTop, Anchor::kRight};
    // The values run in threes for an edge: 0 to 2 take the bottom, 3 to 5 the left, 6 to 8 the
    // top and 9 to 11 the right. `None` has no edge and is caught before the division.
    const Vec2 edge = side == TipAnchor::None ? Anchor::kCentre : kFacingEdge.at(static_cast<std::size_t>(side) / 3);
    UiRect& point = AddBox(parent, "TipAnchor", At::Point(edge, 0, 0));
    auto& anchor = point.Owner().Add<UITipAnchorComponent>(point);
    anchor.Options = {.TipAnchor = side, .IsBlockingRaycast = true, .IsFullscreenTransparentButton = true};
    return anchor;
}

Text& AddBubble(Under parent, std::string name, const At& at, const Words& words) {
    return AddText(AddImage(parent, std::move(name), at, "bubble"), "Text", At::Fill(30, 22, 30, 22),
                   kBody.Sized(38).In(kInk), words);
}

}  // namespace Quarn::UI::Kit
