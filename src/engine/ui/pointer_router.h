#pragma once

#include <map>
#include <vector>

#include "engine/ui/key_binding.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

/// Turns the frame's input into pointer events, in `Phase::Input`. It comes to life with the run's first canvas.
class PointerRouter {
public:
    PointerRouter();

    void Add(KeyBinding& binding) { _bindings.emplace_back(binding); }
    void Remove(const KeyBinding& binding);
    /// See `Pointers::CoverHeldPresses`.
    void CoverHeldPresses(Object& cover);

private:
    struct Pointer {
        PointerEvent event;
        Ref<Object> pressed;
        Ref<Object> dragged;
        /// The object under it and its ancestors, innermost first.
        std::vector<Ref<Object>> hovered;
        /// What opened over the press while it was held: a release over any of them clicks nothing.
        std::vector<Ref<Object>> covers;
    };

    /// A binding whose keys hold a pointer down.
    struct KeyFinger {
        Ref<KeyBinding> binding;
        int pointer;
    };

    void Route();
    Pointer& MoveTo(int id, Vec2 position);
    void Hover(Pointer& pointer, Object* object);
    void Drag(Pointer& pointer);
    void Press(int id, Vec2 position);
    void Release(int id, Vec2 position, bool cancelled);
    static bool IsCovered(const Pointer& pointer);
    void PressKey(Key key);
    /// Those whose keys are all up, or whose binding has gone.
    void LiftIdleKeyFingers(bool cancelled);
    void CatchUpWithHeldKeys();
    bool IsHeldDown(const KeyBinding& binding) const;
    bool TryPress(KeyBinding& binding);

    std::map<int, Pointer> _pointers;
    /// In the order they were enabled.
    std::vector<Ref<KeyBinding>> _bindings;
    std::vector<KeyFinger> _keyFingers;
    /// As of the event being routed, where `Input` already knows the end of the frame.
    std::vector<Key> _heldKeys;
    int _lastKeyPointer = kMousePointer;
    Subscription _phase;
};

}  // namespace Engine
