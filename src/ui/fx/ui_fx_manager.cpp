/*
 * Plays a configured effect on a component borrowed from the manager's pool and gives it back on
 * completion; the pools are set up when the manager is attached.
 */
#include "ui/fx/ui_fx_manager.h"

#include "ui/fx/ui_fx_component.h"

namespace Quarn::UI::Fx {

using namespace Engine;

UIFxSequence::UIFxSequence(UIFxManager& manager, UIFxSequenceConfig config)
    : _manager(manager), _config(std::move(config)) {}

void UIFxSequence::Play() const {
    auto& effect = _manager->Pool.GetPoolObject<UIFxComponent>();
    UIFxSequenceConfig config = _config;
    // Only this copy is wrapped, so the sequence can be played again. The caller's callback runs
    // first, then the effect is released, unless the manager is gone by then.
    config.CompleteCallback = [complete = _config.CompleteCallback, manager = _manager,
                               played = Ref(&effect)]() mutable {
        if (complete) complete();
        if (manager) manager->Pool.ReleasePoolObject(played);
    };
    effect.Set(std::move(config));
    effect.Owner().SetActive(true);
    effect.Play();
}

UIFxManager& UIFxManager::Create(Object& layer) {
    return UiRect::Create("FlyingIcons", &layer).Stretch().Owner().Add<UIFxManager>();
}

void UIFxManager::OnAttach() {
    Pool.AddPool(Owner().AddChild("Effect").Add<UIFxComponent>(*this), 0);
    Pool.AddPool(Owner().AddChild("Particle").Add<UIFxParticleEntity>(), 0);
}

}  // namespace Quarn::UI::Fx
