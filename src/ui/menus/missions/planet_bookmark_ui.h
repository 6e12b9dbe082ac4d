#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/kit/place.h"
#include "ui/motion/animation_item_list_appear.h"
#include "ui/widgets/custom_button.h"

namespace Quarn::Data::DataItem {
class GameLocationDataItem;
}

namespace Quarn::UI {

class INotifier;
class NotificationMark;

/// A planet's tab in the missions window: its name, biome, state and earned stars. A tap on a tab that is not chosen
/// asks the window to choose its planet.
class PlanetBookmarkUI final : public Engine::Component {
public:
    enum class BookmarkStateType { Locked = 0, InProgress = 1, Complete = 2, ComingSoon = 3 };
    using Location = Data::DataItem::GameLocationDataItem;
    using ClickHandler = std::function<void(const Location&, BookmarkStateType)>;

    /// An inactive template.
    static PlanetBookmarkUI& Create(Kit::Under parent, std::string name, Engine::Vec2 size);

    /// `notifier` may be null.
    void Init(const Location& location, const INotifier* notifier, ClickHandler handler);
    /// Works out the state and the earned stars.
    void UpdateStarsCount(const Location& location);
    void SetProgressState(BookmarkStateType state);
    void SetSelectedState(const std::string& selectedLocationId);
    bool GetSelectedState() const { return _isSelected; }
    const std::string& GetLocationID() const;
    BookmarkStateType State() const { return _state; }
    void BtnClick();
    AnimationItemListAppear& Appearance() const { return *_animation; }

    // The layout sets these.
    Engine::Ref<Engine::Text> _planetName;
    Engine::Ref<CustomButton> _button;
    Engine::Ref<Engine::Image> _outline;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _biome;
    Engine::Ref<Engine::Object> _lockedState;
    Engine::Ref<Engine::Object> _inProgressState;
    Engine::Ref<Engine::Object> _completeState;
    Engine::Ref<Engine::Object> _checkMark;
    Engine::Ref<NotificationMark> _missionNotificationMark;
    Engine::Ref<Engine::Text> _starCount;
    Engine::Sprite _normalBackground;
    Engine::Sprite _selectedBackground;
    Engine::Color _normalOutline;
    Engine::Color _selectedOutline;
    Engine::Color _normalName;
    Engine::Color _selectedName;
    Engine::Ref<AnimationItemListAppear> _animation;

private:
    void OnCreate() override;
    void OnDestroy() override;

    const Location* _location = nullptr;
    bool _isSelected = false;
    ClickHandler _handler;
    BookmarkStateType _state = BookmarkStateType::Locked;
    Engine::Subscriptions _click;
};

}  // namespace Quarn::UI
