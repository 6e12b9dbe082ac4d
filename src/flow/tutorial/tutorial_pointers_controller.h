#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Quarn::Tutorial {

/// A hand that shows a drag. Points are screen pixels. Add it to an object under a canvas, and it builds the hand
/// there.
///
/// The hand speaks for one view: the one that holds its own object, or the one that holds the control named by
/// `ShowFor`. While a window that is not that view's covers it, the hand is out of sight and its animation goes on.
class TutorialPointersController final : public Engine::Component {
public:
    static constexpr int kOrder = 270;

    /// `carriedPart` is the picture of the part that the hand drags; with none, the hand is empty.
    void MovePointerFromTo(Engine::Vec2 from, Engine::Vec2 to, float timeScale, const Engine::Sprite& carriedPart,
                           bool isLoop);
    void MovePointerFromToOnce(Engine::Vec2 from, Engine::Vec2 to, float delay, const Engine::Sprite& carriedPart = {});
    void HideAll();
    /// The hand is about this control, for the hints to come.
    void ShowFor(const Engine::Object& control) { _shownFor = control; }
    /// Whether the hand is drawn now.
    bool IsShowing() const;
    /// What the hand speaks for.
    const Engine::Object& ShownFor() const { return _shownFor ? *_shownFor : Owner(); }

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnLateUpdate() override { HideIfCovered(); }
    void HideIfCovered();
    void Carry(const Engine::Sprite& part);
    /// Replaces the running animation with one that presses at `from`, drags, and lets go at `to`.
    void StartDrag(Engine::Vec2 from, Engine::Vec2 to);
    void ShowHand(std::string_view sprite);
    void Press();

    Engine::Ref<Engine::Object> _pointerCanvas;
    Engine::Ref<const Engine::Object> _shownFor;
    Engine::Subscription _windowOpened;
    /// At the fingertip. It holds the hand's picture and the carried part.
    Engine::Ref<Engine::Object> _tip;
    Engine::Ref<Engine::Image> _pointer;
    Engine::Ref<Engine::Image> _circlePointer;
    Engine::Ref<Engine::Image> _rollerPart;
    Engine::Tween _sequence;
};

}  // namespace Quarn::Tutorial
