#pragma once

#include "engine/reactive/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/kit/place.h"
#include "ui/widgets/custom_button.h"

namespace Quarn::Data::DataItem {
class GameMissionDataItem;
}

namespace Quarn::UI {

/// A mission as a stop on a route of numbered circles: locked, done, or the current one, which pulses. Only the current
/// stop passes clicks on, until one has passed.
class MissionButtonUI final : public Engine::Component {
public:
    /// An inactive template of `side` across.
    static MissionButtonUI& Create(Kit::Under parent, std::string name, float side);

    /// `num` counts from 0; the last stop has no route onward.
    void Initialize(int num, const Data::DataItem::GameMissionDataItem& mission, bool isLast);
    bool IsCompleted() const { return _isCompleted; }
    bool IsCurrent() const { return _isCurrent; }

    /// The go button's clicks, from the first one made while this is the current stop.
    Engine::Event<> OnMissionClick;

    // The layout sets these.
    Engine::Ref<CustomButton> _button;
    Engine::Ref<Engine::Object> _circle;
    Engine::Ref<Engine::Text> _numberText;
    Engine::Ref<Engine::Object> _routeToNext;
    Engine::Ref<Engine::Image> _defaultBackground;
    Engine::Ref<Engine::Object> _currentBackground;
    Engine::Ref<Engine::Object> _lock;
    Engine::Ref<Engine::Object> _doneMark;
    Engine::Sprite _defaultSprite;
    Engine::Sprite _doneSprite;
    Engine::Color _availableColor;
    Engine::Color _doneColor;

private:
    void OnCreate() override;
    void OnDisable() override;
    void SetColors(Engine::Color color);

    bool _isCompleted = false;
    bool _isCurrent = false;
    bool _hasPassed = false;
    Engine::Tween _pulse;
    Engine::Subscriptions _click;
};

}  // namespace Quarn::UI
