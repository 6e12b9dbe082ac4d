#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "data/rewards/composite_resource.h"
#include "data/service/answers.h"
#include "engine/reactive/observable.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "ui/widgets/custom_button.h"

namespace Quarn::UI {

/// A reward on one stage of the star road, on the free or the premium track. It shows whether the stage can be
/// claimed, claims it on a tap, and opens the reward window with what it gave. The kinds below fill in the look.
///
/// Not reachable (too few stars) -> claimable (claim-ready plate, shine and running border) -> given (check mark,
/// button off). A premium view is also locked while the star pass is inactive, and then ignores taps.
class BaseStarRoadRewardUI : public Engine::Component {
public:
    /// One track of the road, shared by all its views.
    struct RewardSource {
        /// Claims the stage with that many stars.
        std::function<Backend::ProfileAndRewardResponse(int stars)> GetStarRoadReward;
        /// The stages of this track that are claimed already. Null for a view that claims nothing.
        const Engine::Observable<std::vector<int>>* OpenedRewards = nullptr;
        std::function<Engine::Sprite(CurrencyTypes)> GetSprite;
    };
    /// A stage's threshold and its bundle.
    using Stage = std::pair<int, Data::CompositeResource>;

    /// `tooltip` is where the "not enough stars" tip shows; null shows it at the pointer.
    void UpdateValues(int starCount, const Stage& resource, const RewardSource& source, Engine::UiRect* tooltip);
    void SetElementState();
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool isLocked);
    /// The lock shows, then flies off and fades; the view ends unlocked.
    void AnimateLock();
    /// Runs the small rectangle clockwise round the border's frame for as long as the view is active.
    void AnimateBorder();
    /// Builds the look that every kind shares on the view's own object: the shine behind, the plate that is the
    /// button when `withButton`, the running border, the check mark and the lock. Returns the plate, which the kinds
    /// fill.
    Engine::Image& BuildFrame(bool withButton);
    /// Puts the check mark and the lock above what the kind filled the plate with, so that a picture that fills its
    /// box hides neither.
    void RaiseMarks();

    int StarCount = 0;
    RewardSource Source;

    // The layout sets these. Those marked optional may stay empty.
    Engine::Ref<CustomButton> _button;
    /// Optional.
    Engine::Ref<Engine::Object> _checkmark;
    Engine::Ref<Engine::Image> _uiImageBackground;
    Engine::Sprite _spriteBackgroundMain;
    Engine::Sprite _spriteBackgroundClaimedReady;
    /// Optional.
    Engine::Ref<Engine::Image> _lockedIcon;
    /// The running rectangle; its parent is the frame that it runs round. Optional.
    Engine::Ref<Engine::UiRect> _border;
    Engine::Ref<Engine::Object> _openReadyShineAnimation;

    // The lock's flight, in seconds and local units.
    float _animationLockMoveTime = 0.7f;
    float _animationLockMoveCoeff = 80;
    Engine::Easing _animationLockMoveEase{Engine::Ease::InOutBack};
    float _animationLockFadePauseTime = 0.4f;
    float _animationLockFadeTime = 0.3f;
    float _animationLockFadeCoeff = 0;
    Engine::Easing _animationLockFadeEase{Engine::Ease::InSine};
    float _animationLockScaleDownTime = 0.3f;
    float _animationLockScaleDownCoeff = 0.7f;
    Engine::Easing _animationLockScaleDownEase{Engine::Ease::InBack};
    float _animationLockScaleUpTime = 0.7f;
    float _animationLockScaleUpCoeff = 1.5f;
    Engine::Easing _animationLockScaleUpEase{Engine::Ease::OutBack};

protected:
    virtual void InternalUpdateValues(int starCount, const Stage& resource, const RewardSource& source) = 0;
    virtual void InternalSetElementState(bool isGiven) = 0;

    bool IsStarsEnough() const;
    bool IsGiven() const;
    /// For a bundle whose item the catalogue lacks; the view stays as it was.
    void LogMissingItem() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleButtonClick();
    /// Claims the stage and opens the window that shows what it gave.
    void Claim();

    Engine::Tween _animatedBorder;
    Engine::Tween _animatedLock;
    bool _isLocked = false;
    Engine::Subscriptions _buttonSubscriber;
    bool _isRequestingReward = false;
    Engine::Ref<Engine::UiRect> _tooltip;
    /// Where the lock stood before it first flew off.
    std::optional<Engine::Vec2> _lockHome;
};

}  // namespace Quarn::UI
