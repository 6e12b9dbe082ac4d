#pragma once

#include "engine/ui/ui_rect.h"
#include "ui/kit/place.h"

namespace Quarn::UI {

/// One stage row of the star road: a slot for the free reward, one for the premium reward, and the star marker
/// between them.
class StarRoadStageView final : public Engine::Component {
public:
    /// An inactive template.
    static StarRoadStageView& Create(Kit::Under parent, std::string name, Engine::Vec2 size);

    /// Moves the reward into its track's slot, at the slot's middle.
    void PutReward(Engine::UiRect& reward, bool isPrem);
    /// Moves the marker into the stage's middle, drawn over the rest.
    void PutMark(Engine::UiRect& mark);

    Engine::Ref<Engine::UiRect> _defaultRewardContainer;
    Engine::Ref<Engine::UiRect> _premRewardContainer;
};

}  // namespace Quarn::UI
