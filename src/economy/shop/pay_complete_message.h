#pragma once

#include <memory>
#include <string>

#include "core/events/event_id.h"

namespace Quarn::UI {
class RewardWindowConfig;
}

namespace Quarn {

/// Which offer was granted.
enum class PayCompleteActionType {
    AddCrystals = 0,
    ActiveStarPass,
    CompleteFirstPack,
    CompleteNewPeoplePack,
    CompleteProtoPack
};

/// Posted whenever an offer has been granted, with what the reward window is to show.
struct PayCompleteMessage {
    static constexpr Corvane::Event::EventID kEventId = Corvane::Event::EventID::OnPayComplete;
    /// Of the offer's `iapProduct` row.
    std::string ProductID;
    PayCompleteActionType ActionType = PayCompleteActionType::AddCrystals;
    std::shared_ptr<UI::RewardWindowConfig> RewardConfig;
};

}  // namespace Quarn
