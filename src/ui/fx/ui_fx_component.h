#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "ui/fx/ui_fx_sequence_config.h"
#include "ui/fx/ui_pool.h"

namespace Quarn::UI::Fx {

class UIFxManager;

/// One flying icon, with an optional picture behind it.
class UIFxParticleEntity final : public Engine::UiComponent, public UIPool::IPoolObject {
public:
    /// Both images take their sprite's size.
    void SetSprite(const Engine::Sprite& foregroundSprite, const Engine::Sprite& backgroundSprite);
    Engine::Vec2 GetSize() const { return _foreground->Box().Size(); }
    void SetSize(Engine::Vec2 size) { _foreground->Box().SetSize(size); }
    void SetBackSize(Engine::Vec2 backSize) { _background->Box().SetSize(backSize); }
    void SetAlpha(float alpha);
    void SetPreserveAspect(bool preserve) { _foreground->SetKeepsAspect(preserve); }
    void ResetObject() override;

private:
    void OnAttach() override;

    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _foreground;
};

/// One effect while it plays: its particles appear, fly and shrink away.
class UIFxComponent final : public Engine::UiComponent, public UIPool::IPoolObject {
public:
    explicit UIFxComponent(UIFxManager& manager);

    /// Takes the particles from the pool.
    void Set(UIFxSequenceConfig config);
    void Play();
    void ResetObject() override;

private:
    Engine::Routine PlayPhases();
    Engine::Tween Spawn(UIFxParticleEntity& particle);
    Engine::Tween Fly(UIFxParticleEntity& particle);
    Engine::Tween Despawn(UIFxParticleEntity& particle);

    Engine::Ref<UIFxManager> _manager;
    UIFxSequenceConfig _config;
    std::vector<Engine::Ref<UIFxParticleEntity>> _list;
    Engine::RoutineHandle _playRoutine;
    Engine::Tween _phase;
};

}  // namespace Quarn::UI::Fx
