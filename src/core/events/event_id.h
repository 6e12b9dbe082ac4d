#pragma once

#include <concepts>

#include "engine/base/enum_names.h"

namespace Corvane::Event {

NAMED_ENUM(EventID, Test, SimpleCmd, PopUpPackWindowBackMenu, OnPayComplete, Repair, ShowAgendaGiftDetail,
           ClaimAgendaReward, ActiveStarPassSuccess, ExchangedSuccess, BuySportPackSuccess, BuyFirstPackSuccess,
           BuyNewPeoplePackSuccess, BuyProtoPackSuccess, GetBellPackSuccess, WheelUpdate, WatchStarPassAdSuccess,
           WatchProtoPackAdSuccess, WatchFirstPackAdSuccess, WatchNewPeoplePackAdSuccess);

/// The data of an event. The record belongs to its sender's library and names its id, so the two cannot be mixed up:
///
///     struct RepairMessage {
///         static constexpr EventID kEventId = EventID::Repair;
///         bool Cancel = false;
///     };
template <class T>
concept EventMessage = std::same_as<decltype(T::kEventId), const EventID>;

}  // namespace Corvane::Event
