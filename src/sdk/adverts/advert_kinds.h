#pragma once

#include "engine/base/enum_names.h"

/// The names of the scenes are sent to the channel SDK.
namespace Lumo {

/// Why a rewarded video is watched.
NAMED_ENUM(VideoScene, unknown, keycard, coin, crystals, doubleReward, refuel_energy, xmas_bell, starPass, protoPack,
           firstPack, newPeoplePack, crystalsPack);
/// Where an interstitial is shown.
NAMED_ENUM(IntersScene, unknown, settle, star_back_main, mission, part, shop, wheel, hint, agenda, skin, star_road,
           setting, pause, first_pack, star_pass, new_people_pack, proto_pack, energy);
/// The slot of a positioned advert.
NAMED_ENUM(CustomAdID, main_rover, game_playing, settle_fail, settle_win);
/// Who asks for the banner, and who for the big native advert.
NAMED_ENUM(BannerScene, Skin, SelectMission, WinSettle);
enum class NativeScene : int {};

NAMED_ENUM(BannerType, Bottom, Top);
NAMED_ENUM(PivotType, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft,
           BottomCenter, BottomRight);
NAMED_ENUM(PatchAdType, Center, Bottom, Custom);
NAMED_ENUM(CallBackCode, IntersOnClose);

}  // namespace Lumo
