#pragma once

#include "core/singletons/mb_singleton.h"
#include "ui/fx/ui_fx_sequence_config.h"
#include "ui/fx/ui_pool.h"

namespace Quarn::UI::Fx {

class UIFxManager;

/// An effect that is ready to play.
class UIFxSequence {
public:
    UIFxSequence(UIFxManager& manager, UIFxSequenceConfig config);

    /// The effect plays on by itself, and returns to the pool at its end.
    void Play() const;

private:
    Engine::Ref<UIFxManager> _manager;
    UIFxSequenceConfig _config;
};

/// Plays the icons that fly from a reward to its counter:
/// `UIFxManager::Instance()->GetSequence(UIFxConfigStorage::Shipped().GetCurrencyRewardConfig(reward, from)).Play()`.
class UIFxManager final : public CoreToolkit::MBSingleton<UIFxManager> {
public:
    /// The particles are drawn in `layer`.
    static UIFxManager& Create(Engine::Object& layer);

    UIFxSequence GetSequence(UIFxSequenceConfig config) { return {*this, std::move(config)}; }

    UIPool Pool;

private:
    void OnAttach() override;
};

}  // namespace Quarn::UI::Fx
