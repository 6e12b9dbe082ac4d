#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Engine {
class Button;
}

namespace Quarn::Cheat {

/// A tester view that is shown and hidden together with what hangs off it.
class ISwitch {
public:
    virtual ~ISwitch() = default;
    virtual void SwitchOn() = 0;
    virtual void SwitchOff() = 0;
};

/// A tester view that finds its parts among its children by their fixed paths, so that the tree's names are its layout.
class ILoadComponentsInScene {
public:
    virtual ~ILoadComponentsInScene() = default;
    virtual void LoadComponentsInScene() = 0;
};

/// The descendant at a path such as "Layout_1/Password/TxtPassword", each name a direct child of the one before; throws
/// when a step is missing, since the views cannot work without their parts.
Engine::Object& FindPath(const Engine::Object& root, std::string_view path);
/// The button of the object at such a path; throws as `FindPath` does, and when the object has no button.
Engine::Button& ButtonAt(const Engine::Object& root, std::string_view path);

/// A text of the panel that says a tag; the panel reads them all again at each opening, in the current language.
class TesterLabel : public Engine::Component {
public:
    explicit TesterLabel(std::string tag) : _tag(std::move(tag)) {}
    void Refresh();

private:
    std::string _tag;
};

/// Shows a tester toast: 1.5 s, not blocking input.
void TesterToast(const std::string& text);

}  // namespace Quarn::Cheat
