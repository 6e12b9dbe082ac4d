#pragma once

#include <string>

#include "data/catalogue/catalogue_kinds.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
class Text;
class UiRect;
}  // namespace Engine

namespace Quarn::UI {

class CustomButton;
class RunningShineAnimationUI;
class TextFieldAnimationUI;
class UITipAnchorComponent;

/// One row of the upgrade window's property list: the property's name and icon, its value at the part's level, the
/// gain that the next level brings ("+3"), and a tip with what the property means. A row that an upgrade is ready for
/// glows green. After an upgrade the value counts up to the new one.
class RoverPartPropertyUI final : public Engine::Component {
public:
    using RoverPartProperties = Quarn::RoverPartProperties;

    /// A row template for a list, at its best 88 high.
    static RoverPartPropertyUI& Create(Engine::UiRect& parent, std::string name, float width, float height);

    /// Draws the row at once. A toolbar row of a part that can turn is left as it was.
    void SetValueImmediately(const std::string& partID, RoverPartProperties property, float currentValue,
                             float addingValue, bool isReadyToNextUpgrade);
    /// The row's part in an upgrade's show; an empty tween when its value is unchanged.
    Engine::Tween GetUpgradeAnimation(const std::string& partID, RoverPartProperties property, float newCurrentValue,
                                      float newAddingValue, bool readyToUpgradeAfterAnimation);
    /// "+3", "-2", or nothing for 0.
    void UpdateAddingValue(float newAddingValue);
    void OnTipButtonClicked();

    RoverPartProperties Property() const { return _partProperty; }
    float CurrentValue() const { return _currentValue; }
    /// Whether it glows for a ready upgrade.
    bool IsShownReady() const;
    /// The tag of the tip's text.
    std::string DescriptionTag() const;

    Engine::Ref<Engine::Text> _uiTextPropertyName;
    Engine::Ref<TextFieldAnimationUI> _uiTextCurrentValue;
    Engine::Ref<Engine::Text> _uiTextAddingValue;
    Engine::Ref<Engine::Image> _uiImagePropertyIcon;
    Engine::Ref<Engine::Image> _uiImageBackground;
    Engine::Ref<Engine::Image> _uiImageIconBackground;
    Engine::Ref<RunningShineAnimationUI> _runningShine;
    float _iconScaleDuration = 0.13f;
    float _iconMaxScale = 1.3f;
    Engine::Color _iconDefaultColor;
    Engine::Color _iconUpgradeAvailableColor;
    float _updateValueDelay = 0.3f;
    float _updateValueCycleTime = 0.175f;
    float _updateValueMaxScale = 1.3f;
    float _maxUpdateValueScaleCycles = 6;
    float _backgroundColorChangeDuration = 0.8f;
    Engine::Color _defaultBackgroundColor;
    Engine::Color _upgradeAvailableBackgroundColor;
    Engine::Ref<CustomButton> _tipButton;
    Engine::Ref<UITipAnchorComponent> _tipAnchorComponent;

private:
    void OnCreate() override;
    void OnDisable() override { _upgradeAnimSequence.Kill(true); }
    void ShowReady(bool isReady);

    RoverPartProperties _partProperty{};
    float _currentValue = 0;
    std::string _partID;
    Engine::Tween _upgradeAnimSequence;
};

}  // namespace Quarn::UI
