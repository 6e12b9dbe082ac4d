#pragma once

#include <memory>

#include "core/events/event_id.h"

namespace Quarn::UI {
class BaseWindowConfig;
}

namespace Quarn {

/// Posted once an offer unlocked by adverts has been granted, with what the reward window is to show.
template <Corvane::Event::EventID Id>
struct OfferGrantedMessage {
    static constexpr Corvane::Event::EventID kEventId = Id;
    std::shared_ptr<UI::BaseWindowConfig> RewardConfig;
};

using ActiveStarPassSuccessMessage = OfferGrantedMessage<Corvane::Event::EventID::ActiveStarPassSuccess>;
using BuyFirstPackSuccessMessage = OfferGrantedMessage<Corvane::Event::EventID::BuyFirstPackSuccess>;
using BuyNewPeoplePackSuccessMessage = OfferGrantedMessage<Corvane::Event::EventID::BuyNewPeoplePackSuccess>;
using BuyProtoPackSuccessMessage = OfferGrantedMessage<Corvane::Event::EventID::BuyProtoPackSuccess>;

}  // namespace Quarn
