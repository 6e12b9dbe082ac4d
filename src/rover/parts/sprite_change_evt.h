#pragma once

#include "engine/draw/sprite.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

/// Tells code when a part's animation swaps the part's picture, so that what follows the picture (its stains) can
/// follow it too. It sits beside the animated sprite.
class SpriteChangeEvt : public Engine::Component {
public:
    SpriteChangeEvt() { HoldEmptyHandler(); }
    SpriteChangeEvt(const SpriteChangeEvt& other) : Engine::Component(other) { HoldEmptyHandler(); }

    /// Raised with the new sprite at each frame where the animation changes it.
    Engine::Event<const Engine::Sprite&> OnSpriteImageChanged;

    /// Called by the animation at the frames where it changes the sprite.
    void SpriteImageChanged(const Engine::Sprite& sprite) { OnSpriteImageChanged.Raise(sprite); }

private:
    // The event always has a listener, even on a copy, so a raise never meets an empty one.
    void HoldEmptyHandler() {
        _empty += OnSpriteImageChanged.Subscribe([](const Engine::Sprite&) {});
    }

    Engine::Subscriptions _empty;
};
