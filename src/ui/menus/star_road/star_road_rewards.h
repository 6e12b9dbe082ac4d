#pragma once

#include "engine/ui/text.h"
#include "ui/kit/place.h"
#include "ui/menus/star_road/base_star_road_reward_ui.h"

namespace Quarn::Data::DataItem {
class PartPackDataItem;
class RoverPartDataItem;
}  // namespace Quarn::Data::DataItem

/// The kinds of reward that stand on the star road's stages. Each `Create` makes an inactive template to copy.
namespace Quarn::UI {

/// An amount of one currency, with its picture and a beam of its colour while it waits to be claimed.
class StarRoadCurrencyUI final : public BaseStarRoadRewardUI {
public:
    static StarRoadCurrencyUI& Create(Kit::Under parent, std::string name, const Kit::At& at);

    Engine::Ref<Engine::Image> _beamImage;
    Engine::Ref<Engine::Image> _rewardIcon;
    Engine::Ref<Engine::Text> _amount;

private:
    void InternalUpdateValues(int starCount, const Stage& resource, const RewardSource& source) override;
    void InternalSetElementState(bool isGiven) override;
};

/// Cards of one part: its picture, its name and how many.
class StarRoadPartRewardUI final : public BaseStarRoadRewardUI {
public:
    static StarRoadPartRewardUI& Create(Kit::Under parent, std::string name, const Kit::At& at);
    void Init(const Data::DataItem::RoverPartDataItem& part);

    Engine::Ref<Engine::Text> _name;
    Engine::Ref<Engine::Text> _count;
    Engine::Ref<Engine::Image> _partSprite;
    Engine::Ref<Engine::Image> _shineSprite;

private:
    void InternalUpdateValues(int starCount, const Stage& resource, const RewardSource& source) override;
    void InternalSetElementState(bool isGiven) override;
};

/// A part pack, shown as its chest.
class PartPackUI final : public BaseStarRoadRewardUI {
public:
    static PartPackUI& Create(Kit::Under parent, std::string name, const Kit::At& at);
    void Init(const Data::DataItem::PartPackDataItem& pack);

    Engine::Ref<Engine::Text> _name;
    Engine::Ref<Engine::UiRect> _rectTransform;
    Engine::Ref<Engine::Image> _uiImagePack;
    /// The pack that the view shows; empty before the first.
    std::string PackId;

private:
    void InternalUpdateValues(int starCount, const Stage& resource, const RewardSource& source) override;
    void InternalSetElementState(bool /*isGiven*/) override {}
};

}  // namespace Quarn::UI
