#pragma once

#include <functional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/kit/place.h"
#include "ui/motion/animation_item_list_appear.h"
#include "ui/widgets/grayscale_buttons.h"

namespace Quarn::Data::DataItem {
class GameMissionDataItem;
}

namespace Quarn::UI {

class INotifier;
class NotificationMark;

/// A mission's row in the missions window: its number, difficulty and stars, or a lock until it is unlocked. The go
/// button picks it; a locked one says why.
class PlanetMissionUI final : public Engine::Component {
public:
    using Mission = Data::DataItem::GameMissionDataItem;
    using ClickHandler = std::function<void(const Mission&)>;

    /// An inactive template.
    static PlanetMissionUI& Create(Kit::Under parent, std::string name, Engine::Vec2 size);

    /// `notifier` may be null.
    void Init(const Mission& mission, const INotifier* notifier, ClickHandler handler);
    /// The light border marks the current mission.
    void SetActiveBorder(bool isActive);
    void BtnClick();
    const Mission* GameMissionData() const { return _mission; }
    AnimationItemListAppear& Appearance() const { return *_animation; }

    // The layout sets these.
    Engine::Ref<Engine::Text> _missionNumber;
    Engine::Ref<Engine::Text> _difficulty;
    Engine::Ref<Engine::Text> _lockedText;
    Engine::Ref<Engine::Image> _lightBorder;
    Engine::Ref<Engine::Image> _topBackground;
    Engine::Sprite _starSprite;
    Engine::Sprite _emptyStarSprite;
    std::vector<Engine::Ref<Engine::Image>> _stars;
    Engine::Ref<AnimatedButtonWithGrayscale> _goButton;
    Engine::Ref<Engine::Object> _lockedOverlay;
    Engine::Ref<Engine::UiRect> _tooltipAnchor;
    Engine::Ref<AnimationItemListAppear> _animation;
    Engine::Ref<NotificationMark> _notificationMark;

private:
    void OnCreate() override;
    void OnDisable() override { _isClickLocked = false; }
    void OnDestroy() override;

    /// Set by a press until the row is set up again, so that one press picks once.
    bool _isClickLocked = false;
    ClickHandler _handler;
    const Mission* _mission = nullptr;
    Engine::Subscriptions _click;
};

}  // namespace Quarn::UI
