#pragma once

#include "engine/draw/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"

namespace Testing {

/// An empty root canvas of 800 by 600, whose units are pixels.
class CanvasFixture : public UiTest {
protected:
    CanvasFixture() {
        Engine::Display::SetSize({800, 600});
        canvas.SetReferenceSize({800, 600});
    }

    /// A flat colour, placed from the bottom left of its parent.
    Engine::Object& Panel(std::string name, Engine::Object& parent, Engine::Vec2 corner, Engine::Vec2 size,
                          Engine::Color color = {}) {
        Engine::Object& panel = parent.AddChild(std::move(name));
        panel.Add<Engine::Image>(color).Box().Place(Engine::Anchor::kBottomLeft, corner, size);
        return panel;
    }

    Engine::Object& root = Engine::Object::Create("Root");
    Engine::Canvas& canvas = root.Add<Engine::Canvas>();
};

MATCHER_P4(Spans, left, bottom, right, top, "") {
    const Engine::Rect bounds = Engine::RectOf(*arg).WorldBounds();
    *result_listener << bounds.min.x << " " << bounds.min.y << " " << bounds.max.x << " " << bounds.max.y;
    return glm::distance(Engine::Vec4(bounds.min, bounds.max), Engine::Vec4(left, bottom, right, top)) < 0.01f;
}

}  // namespace Testing
