#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace Engine {

/// An unseen sprite whose shape shows or hides the renderers that ask for it with `Renderer::SetMasking`. A renderer
/// obeys one mask: of those that overlap it, its closest relative in the tree.
class SpriteMask : public Component {
public:
    explicit SpriteMask(Sprite sprite = {}) : _sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    /// The mask for a renderer on `object` that covers `bounds` of the world, or null.
    static const SpriteMask* For(const Object& object, const Rect& bounds);

private:
    void OnEnable() override;
    void OnDisable() override;

    Sprite _sprite;
};

}  // namespace Engine
