#pragma once

#include "engine/ui/ui_rect.h"

namespace Quarn::UI::Kit {

/// What a new element goes under: an object, a component's object, or a `Ref` to either.
struct Under {
    Under(Engine::Object& parent) : object(parent) {}
    Under(const Engine::Component& parent) : object(parent.Owner()) {}
    template <class T>
    Under(const Engine::Ref<T>& parent) : Under(*parent) {}

    Engine::Object& object;
};

/// Where an element lies in its parent. Units are those of the canvas, which is at least 1920 by 1280; y is up.
struct At {
    // `w` by `h`, with the named point on the same point of the parent, and then moved by `x` and `y`. That point is
    // also its pivot.
    static At TopLeft(float w, float h, float x = 0, float y = 0) { return Point({0, 1}, w, h, x, y); }
    static At Top(float w, float h, float x = 0, float y = 0) { return Point({0.5f, 1}, w, h, x, y); }
    static At TopRight(float w, float h, float x = 0, float y = 0) { return Point({1, 1}, w, h, x, y); }
    static At Left(float w, float h, float x = 0, float y = 0) { return Point({0, 0.5f}, w, h, x, y); }
    static At Centre(float w, float h, float x = 0, float y = 0) { return Point({0.5f, 0.5f}, w, h, x, y); }
    static At Right(float w, float h, float x = 0, float y = 0) { return Point({1, 0.5f}, w, h, x, y); }
    static At BottomLeft(float w, float h, float x = 0, float y = 0) { return Point({0, 0}, w, h, x, y); }
    static At Bottom(float w, float h, float x = 0, float y = 0) { return Point({0.5f, 0}, w, h, x, y); }
    static At BottomRight(float w, float h, float x = 0, float y = 0) { return Point({1, 0}, w, h, x, y); }
    static At Point(Engine::Vec2 anchor, float w, float h, float x = 0, float y = 0) {
        return {anchor, anchor, anchor, {x, y}, {w, h}};
    }
    /// For a member of a row or a column, which places it.
    static At Size(float w, float h) { return Centre(w, h); }

    /// The whole parent, but for margins.
    static At Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    static At Fill(float left, float bottom, float right, float top);

    // A band along one whole edge: `gap` away from that edge, and `margin` short of both its ends.
    static At AlongTop(float h, float gap = 0, float margin = 0) {
        return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -gap}, {-2 * margin, h}};
    }
    static At AlongBottom(float h, float gap = 0, float margin = 0) {
        return {{0, 0}, {1, 0}, {0.5f, 0}, {0, gap}, {-2 * margin, h}};
    }
    static At AlongLeft(float w, float gap = 0, float margin = 0) {
        return {{0, 0}, {0, 1}, {0, 0.5f}, {gap, 0}, {w, -2 * margin}};
    }
    static At AlongRight(float w, float gap = 0, float margin = 0) {
        return {{1, 0}, {1, 1}, {1, 0.5f}, {-gap, 0}, {w, -2 * margin}};
    }

    /// The same place, scaling and turning about another point.
    At Pivoted(Engine::Vec2 newPivot = Engine::Anchor::kCentre) const {
        return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * sizeDelta, sizeDelta};
    }
    void ApplyTo(Engine::UiRect& rect) const;

    Engine::Vec2 anchorMin;
    Engine::Vec2 anchorMax;
    Engine::Vec2 pivot;
    Engine::Vec2 position;
    Engine::Vec2 sizeDelta;
};

}  // namespace Quarn::UI::Kit
