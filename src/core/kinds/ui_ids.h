/*
 * Gives screens and windows their ids, as two separate enum types.
 */
#pragma once

#include "engine/base/enum_names.h"

namespace Quarn::UI {

NAMED_ENUM(UiScreens, None, Race, Constructor);

// Numbers run on from the last explicit one: RewardWindow is 40, so PopUpApplyBuyStarPass is 41,
// and PopUpSporterPack restarts at 45. PopUpApplyBuyWeekly falls on 38, so a second name added
// before RewardWindow would reach 40 as well.
NAMED_ENUM(UiWindows, Planets, Shop, PilotInfo, PilotStats, Pause, Repair, ContinueFromCheckPoint, RaceStats, Settings,
           GDPR, WithdrawConsent, RewardApply, ChestReward, PreFinishWindow, PartDoubling, Missions, StarRoad,
           DailyActivities, PartProgression, PopUpNotEnoughResources, PopUpSelectLanguage, NoInternetWindow,
           OfferProposal, EventWindow, PopUpApplyBuyCoins, PopUpUpdateGameFromStore, PopUpQuitGame, PopUpBuyChest, Info,
           PlanetInfo, SingleItemOffer, OffersProposal, PopUpBuyChestSpecial, PopUpStarterPack, RestoreProfileWindow,
           UpdateRewardWindow, PopUpHint, PopUpApplyBuyDaily, PopUpApplyBuyWeekly, RewardWindow = 40,
           PopUpApplyBuyStarPass, PopUpSporterPack = 45, PopUpExchange, PopUpFirstPack, PopUpNewPeoplePack,
           PopUpProtoPack, PopRefuelEnergy, Wheel, PopUpNotEnoughBell, PopUpBellPack, PopUpUnsavedProgress);

}  // namespace Quarn::UI
