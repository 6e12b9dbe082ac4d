#pragma once

#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace Testing {

/// An object of the interface: itself, its name, or a path such as "PauseWindow/Close", in which each name lies
/// anywhere below the one before. Only active objects count, and where several match, only those that can be reached
/// (or seen). It remembers the line of the test for the failure message.
struct Target {
    using Line = std::source_location;

    Target(const char* names, Line at = Line::current()) : path(names), line(at) {}
    Target(std::string names, Line at = Line::current()) : path(std::move(names)), line(at) {}
    Target(Engine::Object& target, Line at = Line::current()) : path(target.Path()), object(&target), line(at) {}
    Target(const Engine::Component& target, Line at = Line::current()) : Target(target.Owner(), at) {}

    std::string path;
    Engine::Object* object = nullptr;
    Line line;
};

/// Plays the interface as a player does: through the input queue and the real hit-testing. A control that is missing,
/// hidden, covered or ambiguous ends the test with a message that says so. Each action runs the frames that it takes.
/// Points are screen pixels from the bottom left, and `pointer` is the mouse or a finger from 0 up.
class UiTest : public EngineTest {
protected:
    static constexpr int kMouse = Engine::kMousePointer;

    void Tap(const Target& control);
    void Press(const Target& control, int pointer = kMouse);
    /// Where the pointer is.
    void Release(int pointer = kMouse);
    void Hold(const Target& control, double seconds);
    /// In even steps, one a frame.
    void Drag(const Target& control, Engine::Vec2 to, double seconds = 0.2);
    void Drag(const Target& control, const Target& to, double seconds = 0.2);
    void DragBy(const Target& control, Engine::Vec2 offset, double seconds = 0.2);
    /// Positive notches turn away from the player.
    void TurnWheel(const Target& over, float notches);
    /// Waits until the control can be reached, as when its window is still opening.
    void TapWhenReady(const Target& control, double limit = 10);

    void TapAt(Engine::Vec2 point);
    void PressAt(Engine::Vec2 point, int pointer = kMouse);
    void MoveTo(Engine::Vec2 point, double seconds = 0, int pointer = kMouse);
    void DragAt(Engine::Vec2 from, Engine::Vec2 to, double seconds = 0.2);

    void TapKey(Engine::Key key);
    void PressKey(Engine::Key key);
    void ReleaseKey(Engine::Key key);
    void HoldKey(Engine::Key key, double seconds);
    void Type(std::string text);

    void Resize(int width, int height);
    void Focus(bool focused);

    /// The one active object that matches.
    Engine::Object& Find(const Target& target);
    template <class T>
    T& Find(const Target& target) {
        T* component = Find(target).GetInChildren<T>();
        if (!component) Fail(target, "has no such component");
        return *component;
    }
    Engine::Vec2 CentreOf(const Target& target);
    /// Something of it is on the screen, not faded out and not masked away. It may still be covered.
    bool IsVisible(const Target& target);
    /// `Tap` would land on it.
    bool CanTap(const Target& control);
    /// Of the first text on or below it, with its tags.
    std::string TextOf(const Target& target);
    /// In drawing order, those of the immediate mode last.
    std::vector<std::string> VisibleTexts();
    /// Some visible text contains `piece`.
    bool ShowsText(std::string_view piece);

    /// These end the test when `limit` seconds pass in vain.
    void WaitFor(const std::function<bool()>& condition, double limit = 10, Target::Line at = Target::Line::current());
    void WaitFor(const Target& visible, double limit = 10);
    void WaitUntilGone(const Target& target, double limit = 10);

    /// An immediate-mode button by its text or its icon's name, or a field by its name.
    void TapGui(const std::string& control, Target::Line at = Target::Line::current());

    /// Saves build/shots/<name>.png.
    Engine::Picture Screenshot(const std::string& name);
    /// Fails for each visible text that does not fit its rectangle.
    void ExpectTextsFit(Target::Line at = Target::Line::current());
    /// The same at 4:3, 16:9 and 21:9. The screen gets its size back afterwards.
    void ExpectTextsFitEveryScreen(Target::Line at = Target::Line::current());
    /// Fails for each two usable controls, both within reach, whose hit areas cross on the screen, unless one lies
    /// inside the other: in the tree, as a button on its card, or wholly on the screen, as a window over its backdrop.
    /// The same for the buttons and fields of the immediate mode.
    void ExpectControlsApart(Target::Line at = Target::Line::current());
    /// Of each visible picture, its object's path and what it shows: enough to tell that a switch was flipped.
    std::vector<std::string> VisiblePictures();

    [[noreturn]] static void Fail(const Target& target, const std::string& problem);

private:
    Engine::Vec2 Reach(const Target& control);
    void Send(Engine::InputEvent event);

    std::map<int, Engine::Vec2> _positions;
};

}  // namespace Testing
