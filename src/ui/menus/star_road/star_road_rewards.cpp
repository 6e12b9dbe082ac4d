/*
 * Fills the reward views from one stage's bundle and switches their glow. The first item of the
 * view's own kind is shown and the rest of the bundle is ignored. When there is no such item, or
 * the catalogue does not find the part or pack, the view logs it and leaves its texts and pictures
 * as they were.
 */
#include "ui/menus/star_road/star_road_rewards.h"

#include "core/presets/color_presets.h"
#include "core/texts/text_presets.h"
#include "data/catalogue/part_packs_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/currency/text_formatter.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/reward_windows/reward_adapters.h"
#include "ui/kit/gauges.h"
#include "ui/widgets/sprite_helper_ui.h"

namespace Quarn::UI {

using namespace Engine;

using Presets::TextPresets::GetLocalization;

namespace {

/// Stars enough, not given and not locked: the stage waits to be claimed.
bool IsWaiting(const BaseStarRoadRewardUI& view, bool isGiven) {
    // The threshold itself is enough: 20 stars satisfy a stage of 20, 19 do not. The total is read
    // at each call, so a glow set earlier does not follow new stars until the state is set again.
    return !isGiven && !view.IsLocked() &&
           Data::CoreData::BasicUserProgress().CollectedStars().Value() >= view.StarCount;
}

}  // namespace

// Currency

void StarRoadCurrencyUI::InternalUpdateValues(int /*starCount*/, const Stage& resource, const RewardSource& source) {
    const auto& amounts = resource.second.CurrencyItems();
    if (amounts.empty()) return LogMissingItem();
    const auto& [type, amount] = *amounts.begin();
    _amount->SetText(Kit::PriceText({amount, type}));
    _beamImage->SetColor(Presets::ColorPresets::GetShadowColorByCurrency(type));
    // A source may leave GetSprite empty, and then the mini pack sprite stands in.
    _rewardIcon->SetSprite(source.GetSprite ? source.GetSprite(type) : SpriteHelperUI::GetCurrencySpriteMiniPack(type));
}

void StarRoadCurrencyUI::InternalSetElementState(bool isGiven) {
    _beamImage->Owner().SetActive(IsWaiting(*this, isGiven));
}

// Part cards

void StarRoadPartRewardUI::InternalUpdateValues(int /*starCount*/, const Stage& resource,
                                                const RewardSource& /*source*/) {
    const auto& cards = resource.second.RoverPartCards();
    // The part is null both when the bundle has no cards and when the manager does not find the
    // id, so one check below covers the two cases.
    const Data::DataItem::RoverPartDataItem* part =
        cards.empty() ? nullptr : Data::RoverPartsManager::Instance().Find(cards.begin()->first);
    if (!part) return LogMissingItem();
    _count->SetText(TextFormatter::FormatPartsFormat(cards.begin()->second, CurrencyIconPosition::Right, 100));
    _name->SetText(GetLocalization(part->LocalizationName()));
    Init(*part);
}

// Sets the picture alone. The name and the count are written by InternalUpdateValues, so a direct
// caller does not get them from here.
void StarRoadPartRewardUI::Init(const Data::DataItem::RoverPartDataItem& part) {
    _partSprite->SetSprite(part.IconModelElement());
}

void StarRoadPartRewardUI::InternalSetElementState(bool isGiven) {
    _shineSprite->Owner().SetActive(IsWaiting(*this, isGiven));
}

// Part packs

void PartPackUI::InternalUpdateValues(int /*starCount*/, const Stage& resource, const RewardSource& /*source*/) {
    const auto& packs = resource.second.PartPacks();
    const Data::DataItem::PartPackDataItem* pack =
        packs.empty() ? nullptr : Data::PartPacksManager::Instance().Find(packs.front());
    if (!pack) return LogMissingItem();
    Init(*pack);
}

void PartPackUI::Init(const Data::DataItem::PartPackDataItem& pack) {
    _name->SetText(GetLocalization(pack.LocalizationName()));
    // Name, id and chest are taken from the same pack, so PackId matches what is on screen.
    PackId = pack.ID();
    _uiImagePack->SetSprite(SpriteHelperUI::GetChestSprite(ChestRewardUIAdapter::GetTypeFromID(pack.ID()), false));
}

}  // namespace Quarn::UI
