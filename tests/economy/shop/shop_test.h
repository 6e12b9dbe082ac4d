#pragma once

#include <algorithm>

#include "economy/shop/shop_window.h"

/// Helpers for tests of the shop.
namespace Testing::Shop {

/// Moves the strip so that `target` comes to its left edge, or as near as the strip's end allows, as a swipe would.
inline void ScrollTo(Quarn::UI::ShopWindow& shop, const Engine::Object& target) {
    Engine::UiRect& content = *shop.Scroll().Content();
    const Engine::UiRect& viewport = *shop.Scroll().Owner().Get<Engine::UiRect>();
    // World lengths to the content's own.
    const auto corners = content.WorldCorners();
    const float scale = (corners[2].x - corners[0].x) / content.SizeDelta().x;
    const float left = target.Get<Engine::UiRect>()->WorldCorners()[0].x;
    const float start = viewport.WorldCorners()[0].x;
    const float viewportWidth = (viewport.WorldCorners()[2].x - start) / scale;
    const float wanted = content.AnchoredPosition().x - (left - start) / scale + 40;
    const float end = std::min(0.0f, viewportWidth - content.SizeDelta().x);
    content.SetAnchoredPosition({std::clamp(wanted, end, 0.0f), content.AnchoredPosition().y});
    shop.Scroll().StopMovement();
}

}  // namespace Testing::Shop
