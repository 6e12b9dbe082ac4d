#pragma once

#include "core/texts/in_game_text.h"
#include "data/currency/currency_item.h"
#include "engine/tween/tween.h"
#include "ui/kit/elements.h"

namespace Quarn::UI {

class UIMaterialPropertyHandler;

/// One row of rewards in the race's results: a goal, what it pays, and a tick when it is claimed.
class RewardContainer : public Engine::UiComponent {
public:
    /// At its best 112 high and 700 or more wide.
    static RewardContainer& Create(Kit::Under parent, std::string name, const Kit::At& at);

    /// The reward of an earlier race is drawn faint.
    void SetContent(Presets::InGameText headerLabel, std::string rewardText, const GameCurrency::CurrencyItem& reward,
                    bool claimed, bool inLastRace);

    void HideCheckmark() { _uiIconCheckmark->Owner().SetLocalScale(0); }
    Engine::Tween GetCheckmarkSequence(float startScale, float duration, Engine::Ease ease);
    Engine::Tween GetRewardImageSequence(Engine::Vec3 start, Engine::Vec3 finish, float duration, Engine::Ease ease);
    /// These two jump to where the sequences end.
    void GetCheckmarkSequenceNoTween(float /*startScale*/, float /*duration*/) {
        _uiIconCheckmark->Owner().SetLocalScale(1);
    }
    void GetRewardImageSequenceNoTween(Engine::Vec3 /*start*/, Engine::Vec3 finish, float /*duration*/, Engine::Ease) {
        _uiIconItem->Owner().SetLocalScale(finish);
    }
    /// Whitens the icon, from 0 to 1.
    void SetFill(float value);

    /// In the world.
    Engine::Vec3 IconItemPosition() const { return {_uiIconItem->Box().WorldCentre(), 0}; }
    Engine::Vec2 IconItemSize() const { return _uiIconItem->Box().Size(); }

    bool IsClaimed = false;
    bool IsTransparent = false;
    GameCurrency::CurrencyItem Reward;
    float TransparentPercent = 0.5f;

private:
    Engine::Tween ScaleSequence(Engine::Object& object, Engine::Vec3 start, Engine::Vec3 finish, float duration,
                                Engine::Ease ease);

    Engine::Ref<Engine::Image> _uiIconCheckmark;
    Engine::Ref<Engine::Image> _uiIconItem;
    Engine::Ref<Engine::Text> _uiTextHeader;
    Engine::Ref<Engine::Text> _uiTextReward;
    Engine::Ref<UIMaterialPropertyHandler> _fillHandler;
};

}  // namespace Quarn::UI
