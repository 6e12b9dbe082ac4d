#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "ui/windows/window_configs.h"
#include "ui/windows/window_ui.h"

namespace Engine {
class CanvasGroup;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Quarn::UI {

namespace Kit {
class PushButton;
}
class FadeScaleAnimationUI;
class PartDoublingAnimationUI;

/// Celebrates an upgrade that lets one more copy of a part onto the rover: the part flies in with lightning, its name
/// and the new number of copies fade in, and a moment later the continue button. The upgrade window opens it above
/// itself with the part's garage element:
///
///     UIManager::Instance()->OpenWindow(UiWindows::PartDoubling, constructorPartWindowConfig);
///
/// It plays once and stays until the continue button or the back key closes it. Closing rewinds the show, so that
/// the next opening starts from the beginning, also after a close in the middle of it.
class PartDoublingWindow final : public WindowUI {
public:
    static void Build(PartDoublingWindow& window);

    void Open(bool isForce) override;
    void Close() override;
    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;

    /// The pause before the part flies in.
    float _doublingAnimDelay = 0.3f;

private:
    void InitTextFields() override;
    void InitButtons() override;
    void PlayPartDoublingAnim();

    std::shared_ptr<ConstructorPartWindowConfig> _partWindowConfig;
    Engine::Tween _mainSequence;

    // The layout sets these.
    Engine::Ref<Kit::PushButton> _continueButton;
    Engine::Ref<Engine::CanvasGroup> _continueCanvas;
    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Engine::Text> _partNameText;
    Engine::Ref<Engine::Text> _extraCopyText;
    Engine::Ref<FadeScaleAnimationUI> _headerAnimation;
    Engine::Ref<PartDoublingAnimationUI> _partDoublingAnim;
    Engine::Ref<Engine::ParticleSystem> _starParticles;
};

}  // namespace Quarn::UI
