/*
 * Shows a planet's name, picture, biome and stars, either through Init directly or as a reward
 * view through UpdateValues, where the bundle's location picks the planet.
 */
#include "ui/menus/star_road/planet_title_ui.h"

#include "core/texts/text_presets.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/format.h"
#include "ui/widgets/sprite_helper_ui.h"

namespace Quarn::UI {

using namespace Engine;

using Data::DataItem::GameLocationDataItem;

/// Every mission gives up to three stars.
constexpr int kStarsPerMission = 3;

void PlanetTitleUI::Init(const GameLocationDataItem& location, bool isAvailable) {
    _planetName->SetText(Presets::TextPresets::GetLocalization(location.LocalizationName()));
    LocationId = location.ID();
    _planetSprite->SetSprite(location.MissionSprite());
    _planetBiomeSprite->SetSprite(SpriteHelperUI::GetBiomeIconImage(location.Biome()));
    _planetProgressContainer->SetActive(isAvailable);
    // The text reads earned over possible stars: 7 earned on a location with 5 missions give 7/15.
    const int earned = Data::CoreData::BasicUserProgress().GetLocationEarnedStars(location);
    _planetProgressText->SetText(
        Format("{0}/{1}", earned, kStarsPerMission * static_cast<int>(location.CompanyMissions().size())));
}

void PlanetTitleUI::InternalUpdateValues(int starCount, const Stage& resource, const RewardSource& /*source*/) {
    // A bundle without missions skips the lookup and ends like an unknown location: logged before
    // Init runs, so LocationId keeps its earlier value.
    const GameLocationDataItem* location =
        resource.second.Missions().empty() ? nullptr
                                           : Data::GameLocationsManager::Instance().Find(resource.second.Location());
    if (!location) return LogMissingItem();
    Init(*location, true);
    // Has to follow Init, which writes the earned stars into the same text; a stage shows its
    // threshold instead.
    _planetProgressText->SetText(std::to_string(starCount));
}

void PlanetTitleUI::InternalSetElementState(bool isGiven) {
    _planetProgressContainer->SetActive(false);
    // New means reached but not yet given, and exactly StarCount stars are enough. The lock plays
    // no part in this choice of alpha.
    const bool isNew = !isGiven && Data::CoreData::BasicUserProgress().CollectedStars().Value() >= StarCount;
    _planetBiomeSprite->SetAlpha(isNew ? _planetBiomSpriteAlphaNew : _planetBiomSpriteAlphaMain);
}

}  // namespace Quarn::UI
