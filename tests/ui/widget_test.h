#pragma once

#include "core/texts/text_presets.h"
#include "data/data_test.h"
#include "engine/draw/display.h"
#include "engine/ui/canvas.h"
#include "sdk/start_sdk.h"
#include "support/ui_test.h"
#include "ui/text/inline_sprites.h"

namespace Testing {

/// A bare canvas of 1000 by 800 whose units are pixels, with the shipped data and English texts.
class WidgetTest : public UiTest {
protected:
    WidgetTest() {
        StartSdk();
        LoadShippedData();
        Quarn::Presets::TextPresets::LoadLanguage("English");
        Quarn::UI::UseInlineIcons();
        Engine::Display::SetSize({1000, 800});
        canvas.SetReferenceSize({1000, 800});
    }

    /// In the middle of the canvas.
    Engine::UiRect& Box(std::string name, Engine::Vec2 size = {100, 100}, Engine::Vec2 position = {}) {
        return Engine::UiRect::Create(std::move(name), &root).Place(Engine::Anchor::kCentre, position, size);
    }

    Engine::Object& root = Engine::Object::Create("Root");
    Engine::Canvas& canvas = root.Add<Engine::Canvas>();
};

inline auto IsAt(float x, float y, float tolerance = 0.05f) {
    return testing::ResultOf([](auto point) { return std::pair(point.x, point.y); },
                             testing::Pair(testing::FloatNear(x, tolerance), testing::FloatNear(y, tolerance)));
}

}  // namespace Testing
