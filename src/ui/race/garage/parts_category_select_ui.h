#pragma once

#include <string>
#include <vector>

#include "core/kinds/part_kinds.h"
#include "core/texts/in_game_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"

namespace Engine {
class Image;
class LayoutElement;
class Text;
class UiRect;
}  // namespace Engine

namespace Quarn {
class CompositeNotifier;
}

namespace Quarn::UI {

class NotificationMark;
class ScrollPartMoverUI;
class StrongScrollRect;

/// One tab of the parts list, which unfolds its cards when it is clicked: first the owned parts, and under a heading
/// those that are still to be found.
class PartsCategorySelectUI final : public Engine::Component, public Engine::PointerClickHandler {
public:
    using Categories = std::vector<RoverPartCategories>;
    using Cards = std::vector<Engine::Ref<ScrollPartMoverUI>>;

    /// Adds a closed tab to the end of `scroll`, which lies in `panel`.
    static PartsCategorySelectUI& Add(StrongScrollRect& scroll, Engine::UiRect& panel, const std::string& name,
                                      Presets::InGameText title, const std::string& icon);

    /// Makes the cards anew, and returns those of the owned parts.
    const Cards& UpdateData(Categories selectedPartsCategories);
    bool PartInCurrentCategory(const std::string& partId) const;
    bool IsPartContains(const ScrollPartMoverUI& part) const;
    void OnConstructorClose() { _countUpdates.Clear(); }

    bool IsSelected() const { return _isSelected; }
    void SetCategoryState(bool isSelected);
    /// At the end of the frame, without the motion. It never folds the tab.
    Engine::Routine SetCategoryStateInstant(bool isSelected);
    void OnPointerClick(const Engine::PointerEvent& event) override;
    /// The middle of its header, on the screen.
    Engine::Vec2 HeaderPosition() const;

    void SwitchNotification();
    void UpdatePartsCount();
    void UpdatePartUpgradeMarker();

private:
    void OnCreate() override;

    CompositeNotifier Notifier() const;
    void UpdateBadges();
    void WatchProgress();
    void Select(bool isSelected);
    Engine::Vec2 OpenSize() const;

    Engine::Ref<Engine::Image> _bodyImage;
    Engine::Ref<Engine::Object> _chevron;
    Engine::Ref<NotificationMark> _notificationMark;
    Engine::Ref<Engine::Text> _partsCountText;
    Engine::Ref<Engine::Object> _upgradeArrow;
    Engine::Ref<Engine::LayoutElement> _childPartsLayoutElement;
    /// Always at its full size, and cut by the element above.
    Engine::Ref<Engine::UiRect> _contents;
    Engine::Ref<Engine::UiRect> _availableParentRect;
    Engine::Ref<Engine::UiRect> _unavailableTextRect;
    Engine::Ref<Engine::UiRect> _unavailableParentRect;

    Categories _categories;
    Cards _partsList;
    bool _isSelected = false;
    Engine::Tween _fold;
    Engine::Subscriptions _disposable;
    Engine::Subscriptions _countUpdates;
};

}  // namespace Quarn::UI
