#pragma once

#include <memory>
#include <string>

#include "core/events/event_id.h"
#include "data/reward_windows/reward_window_config.h"

namespace Quarn::UI {

/// Which offer has been granted.
enum class PayCompleteActionType {
    AddCrystals,
    ActiveStarPass,
    CompleteFirstPack,
    CompleteNewPeoplePack,
    CompleteProtoPack
};

/// Posted whenever an offer has been granted, with what the reward window is to show.
struct PayCompleteMessage {
    static constexpr Corvane::Event::EventID kEventId = Corvane::Event::EventID::OnPayComplete;

    /// The `ProductId` of the offer's row.
    std::string ProductID;
    PayCompleteActionType ActionType = PayCompleteActionType::AddCrystals;
    std::shared_ptr<RewardWindowConfig> RewardConfig;
};

}  // namespace Quarn::UI
