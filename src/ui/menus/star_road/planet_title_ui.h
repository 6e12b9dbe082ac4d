#pragma once

#include "engine/ui/text.h"
#include "ui/kit/place.h"
#include "ui/menus/star_road/base_star_road_reward_ui.h"

namespace Quarn::Data::DataItem {
class GameLocationDataItem;
}

namespace Quarn::UI {

/// A planet: its picture, biome and name, and the stars earned on it. On the star road it is the stage that opens the
/// planet; in the missions window it is the chosen planet's title, with no track behind it, so it claims nothing.
class PlanetTitleUI final : public BaseStarRoadRewardUI {
public:
    /// `withButton` makes it a claimable stage.
    static PlanetTitleUI& Create(Kit::Under parent, std::string name, const Kit::At& at, bool withButton);
    /// `isAvailable` shows the earned stars.
    void Init(const Data::DataItem::GameLocationDataItem& location, bool isAvailable);

    Engine::Ref<Engine::Text> _planetName;
    Engine::Ref<Engine::Object> _planetProgressContainer;
    Engine::Ref<Engine::Text> _planetProgressText;
    Engine::Ref<Engine::Image> _planetSprite;
    Engine::Ref<Engine::Image> _planetBiomeSprite;
    float _planetBiomSpriteAlphaMain = 0.55f;
    float _planetBiomSpriteAlphaNew = 1;
    Engine::Ref<Engine::UiRect> _rectTransform;
    /// The planet that the view shows; empty before the first.
    std::string LocationId;

private:
    void InternalUpdateValues(int starCount, const Stage& resource, const RewardSource& source) override;
    void InternalSetElementState(bool isGiven) override;
};

}  // namespace Quarn::UI
