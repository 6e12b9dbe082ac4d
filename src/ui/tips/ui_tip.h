#pragma once

#include <array>
#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui/animations/ui_bubble_window_animation.h"
#include "ui/fx/ui_pool.h"
#include "ui/tips/tip_options.h"

namespace Quarn::UI {

/// The speech bubble of a tip. It is pooled, and grows around its texts.
class UITip : public Engine::UiComponent, public Fx::UIPool::IPoolObject {
public:
    using TipAnchor = UI::TipAnchor;
    using TipOptions = UI::TipOptions;

    static constexpr int DEFAULT_WIDTH = 450;
    static constexpr int DEFAULT_HEIGHT = -1;

    /// A bubble that is switched off.
    static UITip& Create(Engine::Object& parent);

    /// Shows the bubble with its arrow on the target.
    void SetTip(Engine::Vec3 targetWorldPosition, const TipOptions& options);
    void CloseTip(bool force);
    /// For the end of both animations, until the bubble is reset.
    void SetAnimationFinishedCallback(std::function<void()> callback);
    void ResetObject() override;
    /// Out of sight and out of reach, while its animations and state go on.
    void SetHidden(bool hidden);
    bool IsHidden() const;
    /// Drawn at `order` instead of in the order of its layer, for as long as it is set: so that it stands with the
    /// control it speaks for when a lesson lifts that control above its dim.
    void SetLift(std::optional<int> order);

    TipOptions Options;

private:
    void OnCreate() override;
    void ShowArrow(TipAnchor anchor);

    std::array<Engine::Ref<Engine::Object>, 12> _arrowImages;
    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Engine::Text> _bodyText;
    Engine::Ref<UIBubbleWindowAnimation> _animation;
    Engine::Ref<Engine::Canvas> _cover;
    Engine::Subscriptions _animationFinished;
};

}  // namespace Quarn::UI
