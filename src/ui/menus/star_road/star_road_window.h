#pragma once

#include <map>
#include <optional>

#include "core/events/event_listener.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/kit/controls.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/star_road/planet_title_ui.h"
#include "ui/menus/star_road/star_road_rewards.h"
#include "ui/menus/star_road/star_road_stage_view.h"
#include "ui/widgets/star_road_marker_ui.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

/// The star road: a column of stages, one for each star threshold, the last at the top. Each stage has a free reward
/// and a star pass reward with the marker between them, and a bar runs along the road up to the collected stars. The
/// panel beside it shows the star pass and offers it.
///
/// The stages are built once, at the first opening, and refreshed at every opening, when a window above closes and
/// when the star pass is bought.
class StarRoadWindow final : public WindowUI, public Corvane::Event::IHandleEvent {
public:
    static void Build(StarRoadWindow& window);

    const PanelState& TopPanelState() const override { return _topPanelState; }
    void Open(bool isForce) override;
    void Maximize(bool withAnimation) override;
    void Close() override;

    std::vector<Corvane::Event::EventID> EventList() const override;
    void HandleEvent(Corvane::Event::EventID eventId, const std::any& data) override;

    /// Whether the star pass's unlock animation has been played on this installation.
    static bool HasAnimationIsPlayed();
    /// True when it had been played; otherwise marks it played and returns false.
    static bool MarkAnimationAsPlayed();

    /// The star pass views of each stage, by its stars.
    const std::map<int, Engine::Ref<BaseStarRoadRewardUI>>& PremiumRewards() const {
        return _starRoadPremiumRewardsList;
    }
    StrongScrollRect& Scroll() const { return *_scroll; }
    const Engine::Slider& RoadSlider() const { return *_starRoadMarkersSlider; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void InitTextFields() override;
    void InitButtons() override;

    void BuildRoad();
    void UpdateSlider();
    void UpdateRoad();
    void ScrollToCurrentStage();
    void UpdateStarPassPanel();
    void PlayStarPassAnimation();
    void Refresh();

    Engine::Ref<StrongScrollRect> _scroll;
    Engine::Ref<StarRoadStageView> _stageContainerPrototype;
    Engine::Ref<StarRoadMarkerUI> _starRoadMarkerPrototype;
    Engine::Ref<Engine::UiRect> _tooltip;

    Engine::Ref<Engine::Text> _starPassStateText;
    Engine::Ref<Engine::Text> _starPassText;
    Engine::Ref<Engine::Text> _freeText;
    Engine::Ref<Kit::PushButton> _activateStarPassButton;
    Engine::Ref<Engine::Image> _uiImageStarPassButton;
    Engine::Ref<Engine::Object> _uiLightLineStarPassButton;
    Engine::Ref<Engine::UiRect> _uiLayoutHorizontalStarPassInfo;
    Engine::Ref<Engine::Object> _starPassParticles;
    Engine::Color _uiColorStarPass;
    Engine::Color _uiColorStarPassIsActive;

    Engine::Ref<Engine::Slider> _starRoadMarkersSlider;
    Engine::Ref<Engine::Object> _fictiveFill;
    Engine::Ref<Engine::Text> _starsCount;
    /// Holds the stages and the bar; sized to them once they are built.
    Engine::Ref<Engine::UiRect> _road;
    Engine::Ref<Engine::UiRect> _stages;
    float _stageHeight = 0;

    Engine::Ref<StarRoadCurrencyUI> _currencyDefaultPrototype;
    Engine::Ref<PlanetTitleUI> _planetDefaultRewardPrototype;
    Engine::Ref<PartPackUI> _partPackDefaultPrototype;
    Engine::Ref<StarRoadPartRewardUI> _partDefaultRewardPrototype;
    Engine::Ref<StarRoadCurrencyUI> _currencyPremiumPrototype;
    Engine::Ref<StarRoadPartRewardUI> _partPremiumRewardPrototype;

    std::map<int, Engine::Ref<BaseStarRoadRewardUI>> _starRoadDefaultRewardsList;
    std::map<int, Engine::Ref<BaseStarRoadRewardUI>> _starRoadPremiumRewardsList;
    std::map<int, Engine::Ref<StarRoadMarkerUI>> _starRoadMarkersList;

    Engine::Transient<std::optional<Corvane::Event::EventListener>> _listener;
};

}  // namespace Quarn::UI
