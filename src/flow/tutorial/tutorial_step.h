#pragma once

#include "engine/base/enum_names.h"

namespace Quarn::Tutorial {

/// Profiles store these by number. Only some can start: see `TutorialManager`.
NAMED_ENUM(TutorialStep, None, SetupWheel, SetupWheelComplete, StartRace, SecondLocationFail, ChangeConstructionRemind,
           UpgradePartStep1, UpgradePartStep2, UpgradePartComplete, RebuildRoverRotate, RebuildRoverMove,
           RebuildRoverComplete, ThirdLocationStart, DeliverySwitch, DeliveryButtonAnimation, DeliveryMoveCargo,
           DeliveryMoveCargoComplete, DeliveryComplete, FarmingSwitch, FarmingButtonAnimation, FarmingComplete,
           UpgradePartCloseWindow, CampaignSwitch, CampaignButtonAnimation, BoostButton, ConstructionTip,
           WheelBasicUpgradeStart, WheelBasicUpgradePartTap, WheelBasicUpgradeButtonPartTap,
           WheelBasicUpgradeCloseWindow, WheelBasicUpgradeMoveToConstructor, XmasRoulette);

}  // namespace Quarn::Tutorial
