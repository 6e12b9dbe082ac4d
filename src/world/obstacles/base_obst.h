#pragma once

#include <vector>

#include "engine/draw/material.h"
#include "engine/scene/object.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quarn::GameObstacles {

/// Something on a track. It is never rebuilt: the track controller resets it when it wakes it, and before every race.
class BaseObst : public Engine::Component {
public:
    /// Whether it still acts in this race. A pickup, a checkpoint and the finish act once.
    virtual bool IsActive() const { return _isActive; }
    virtual void SetIsActive(bool isActive) { _isActive = isActive; }
    /// Puts it back as the rover first meets it.
    virtual void SetDefaultState() { SetIsActive(true); }

private:
    bool _isActive = true;
};

/// A track object whose sprites take the scene's lights at night only.
class LightableObst : public BaseObst {
public:
    using Renderers = std::vector<Engine::Ref<Engine::SpriteRenderer>>;

    explicit LightableObst(Renderers targetRenderers = {}) : _targetRenderers(std::move(targetRenderers)) {}

    Engine::Material spriteLitMaterial{Engine::Lighting::Full};
    Engine::Material spriteUnlitMaterial{Engine::Lighting::Unlit};

protected:
    void OnEnable() override { SwitchMainMaterialByLight(); }
    virtual void SwitchMainMaterialByLight();
    const Engine::Material& MaterialByLight() const;

private:
    Renderers _targetRenderers;
};

}  // namespace Quarn::GameObstacles
