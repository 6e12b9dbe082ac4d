#pragma once

#include "engine/reactive/event.h"
#include "flow/tutorial/tutorial_target.h"
#include "ui/race/garage/base_scroll_part_mover_ui.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Quarn::Data::ProfileItems {
struct UserPart;
}

namespace Quarn::UI {

class StrongScrollRect;
class UpgradeArrowAnimationUI;

/// A card of the parts list. A tap opens the part's window, a drag along the list scrolls it, and a drag out of the
/// panel takes a copy of the part. A part that is new stays under a button until the player has looked at it.
class ScrollPartMoverUI final : public BaseScrollPartMoverUI, public Tutorial::ITutorialControl {
public:
    static constexpr Engine::Vec2 kSize{196, 220};

    /// Makes the card that `list` copies for each of its parts.
    static void AddTemplate(Engine::UiRect& list, Engine::UiRect& panel, StrongScrollRect& scroll);

    /// Null for a part that the player does not own. Set it before `Initialize`.
    const Data::ProfileItems::UserPart* UserPartInfo = nullptr;
    Engine::Event<ScrollPartMoverUI&> OnPointerDownEVT;
    /// Only after a tap.
    Engine::Event<ScrollPartMoverUI&> OnPointerUpEVT;
    Engine::Event<> OnCountUpdate;

    void SetCount(int count) override;
    bool IsPartShown() const;
    /// Shows or hides the button over a new part.
    void CheckPartAsShown();
    /// Pays the reward for a first look. `onComplete` runs when it has flown to its counter.
    void MarkPartAsShown(std::function<void()> onComplete);
    void SetNewButtonActive(bool isActive);
    void UpdateCountMarker();
    void UpdateCardsFields();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    Engine::Subscriptions HookTutorial(bool onPointerDownEnd, std::function<void()> used) override;

private:
    void OnDestroy() override { _arrowIdleAnimation.Kill(); }
    void UnwrapPartInfo() override;
    void OnPullPartFromPanel(const Engine::PointerEvent& event) override;
    void OnNewClicked();
    void ShowFirstDragHint() const;

    Engine::Ref<Engine::Image> _face;
    Engine::Ref<Engine::Image> _shineImage;
    Engine::Ref<Engine::Image> _imageCanUpgrade;
    Engine::Ref<UpgradeArrowAnimationUI> _upgradeArrowAnimator;
    Engine::Ref<Engine::Text> _uiTextPartLevel;
    Engine::Ref<Engine::Text> _uiTextPartCount;
    Engine::Ref<Engine::Object> _parentPartCount;
    Engine::Ref<Engine::Button> _newButton;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<StrongScrollRect> _scrollRect;

    Engine::Tween _arrowIdleAnimation;
    Engine::Subscriptions _onActiveSubscriber;
    Engine::Subscriptions _newClick;
};

}  // namespace Quarn::UI
