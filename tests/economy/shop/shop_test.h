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

/// Keeps a section in view as the screen changes size under it, as a player who had swiped to it would see it: the
/// strip's ends move with the screen's width, so a place found at one size is wrong at another.
class KeepInView final : public Engine::Component {
public:
    KeepInView(Quarn::UI::ShopWindow& shop, Engine::Object& target) : _shop(shop), _target(target) {}

private:
    void OnUpdate() override {
        if (_shop && _target) ScrollTo(*_shop, *_target);
    }

    Engine::Ref<Quarn::UI::ShopWindow> _shop;
    Engine::Ref<Engine::Object> _target;
};

}  // namespace Testing::Shop
