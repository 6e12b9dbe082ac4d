#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Quarn::Tutorial {

/// A hand that shows a drag. Points are screen pixels. Add it to an object under a canvas, and it builds the hand
/// there.
class TutorialPointersController final : public Engine::Component {
public:
    static constexpr int kOrder = 270;

    /// `withRoller` puts a wheel in the hand.
    void MovePointerFromTo(Engine::Vec2 from, Engine::Vec2 to, float timeScale, bool withRoller, bool isLoop);
    void MovePointerFromToOnce(Engine::Vec2 from, Engine::Vec2 to, float delay);
    void HideAll();

private:
    void OnAttach() override;
    /// Replaces the running animation with one that presses at `from`, drags, and lets go at `to`.
    void StartDrag(Engine::Vec2 from, Engine::Vec2 to);
    void ShowHand(std::string_view sprite);
    void Press();

    Engine::Ref<Engine::Object> _pointerCanvas;
    /// At the fingertip. It holds the hand's picture and the carried part.
    Engine::Ref<Engine::Object> _tip;
    Engine::Ref<Engine::Image> _pointer;
    Engine::Ref<Engine::Image> _circlePointer;
    Engine::Ref<Engine::Image> _rollerPart;
    Engine::Tween _sequence;
};

}  // namespace Quarn::Tutorial
