#pragma once

#include "core/kinds/part_kinds.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/slider_with_text.h"

namespace Quarn::UI {

class RunningShineAnimationUI;
class UpgradeArrowAnimationUI;

/// The bar of a part's cards toward its next level. When it is full it shines, and announces the upgrade.
class CardSliderAnimationUI final : public AnimatedSliderWithText {
public:
    /// The maximum of a part that is at its top level.
    static constexpr int kAtTopLevel = -1;

    enum class Header { None, WhenFull, Always };

    /// Lays the bar out in `box`, at its best 52 high. The card overhangs its left end, and the header stands above
    /// it. In the shop a full bar shows neither card nor arrow.
    static CardSliderAnimationUI& Create(Engine::UiRect& box, Header header = Header::None, bool isShop = false);

    CardSliderAnimationUI(Engine::Slider& slider, TextFieldAnimationUI& text);

    std::string FormattedProgressText() const override;
    std::string FormattedFullProgressText() const override;

    void SetValue(int currentValue, int maxValue) override;
    void SetValue(int currentValue, int maxValue, RarityType rarity);
    /// A gain counts up, with a bump when it fills the bar; a loss flashes and counts down.
    Engine::Tween SetAnimatedValue(int currentValue, int addingValue, int maxValue) override;

    Engine::CanvasGroup& CanvasGroup() const { return *_canvasGroup; }
    /// The start value is set now.
    Engine::Tween GetFade(float start, float finish, float duration);
    /// Appears `start` above its place, and moves to the anchored height `finish`.
    Engine::Tween GetAnchorJumpYSequence(float start, float finish, float duration);
    /// Fades the header out, and in again with another text.
    Engine::Tween GetTextAnimation(float fadeDuration, std::string newText);
    void StopAllIdleAnimations();

private:
    void OnDisable() override { StopAllIdleAnimations(); }
    void SetIsFullState(bool isFull, bool isMax);
    void EnableOnSliderFullEffects();
    void DisableOnSliderFullEffects(bool isSliderDecrease);
    void ShowHeader(bool visible, Engine::Color color, std::string text);
    /// The plain count, in `share` of its usual time.
    Engine::Tween Count(int from, int adding, int maxValue, float share = 1);
    Engine::Tween Fill(int currentValue, int addingValue, int maxValue);
    Engine::Tween Decrease(int currentValue, int addingValue, int maxValue);

    Engine::Ref<Engine::Image> _uiImageSliderFill;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Image> _uiImageCard;
    Engine::Ref<Engine::Text> _uiTextUpgradeAvailable;
    Engine::Ref<RunningShineAnimationUI> _runningShineAnimation;
    Engine::Ref<UpgradeArrowAnimationUI> _upgradeArrowAnimation;
    bool _isShop = false;
    bool _showDefaultHeader = false;
    Engine::Tween _runningShineAnim;
    Engine::Tween _idleArrowMoveAnim;
};

}  // namespace Quarn::UI
