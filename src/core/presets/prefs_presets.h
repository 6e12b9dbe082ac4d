/*
 * Names the entries of the preferences store, so that writing and reading an entry can share one
 * key. A constant may be renamed freely, but a changed text leaves whatever was saved under the
 * old one unread. Each text must stay unique, since two equal keys would share one entry.
 */
#pragma once

/// Plain keys of the preferences store. Saves depend on their texts.
namespace Quarn::Presets::PrefsPresets {

inline constexpr const char* IsFirstLaunch = "IsFirstLaunch";
// This text and the next lack the "Is" of their constants; adding it would lose the choice that a
// player has already saved.
inline constexpr const char* IsMusicMute = "MusicMute";
inline constexpr const char* IsEffectsMute = "EffectsMute";
inline constexpr const char* IsVibrationActive = "IsVibrationActive";
inline constexpr const char* IsReplaysOn = "IsReplaysOn";
inline constexpr const char* LocalizationHash = "LocalizationHash";
inline constexpr const char* GameConfigHash = "GameConfigHash";
inline constexpr const char* PrefLanguage = "PrefLanguage";
inline constexpr const char* GameConfigJson = "GameConfigJson";
inline constexpr const char* InstallDataTime = "InstallDataTime";
inline constexpr const char* GDPRAccepted = "GDPRAccepted";
inline constexpr const char* FirstDeliveryComplete = "FirstDeliveryComplete";
inline constexpr const char* SecondMissionFirstFail = "SecondMissionFirstFail";
inline constexpr const char* ProfileName = "ProfileName";
inline constexpr const char* NextInterstitialTime = "NextInterstitialTime";
inline constexpr const char* MissionVisited = "MissionVisited";
inline constexpr const char* StarPassAnimationIsPlayed = "StarPassAnimationIsPlayed";
inline constexpr const char* IsBuyXmasRoulette = "IsBuyXmasRoulette";
inline constexpr const char* XmasBuyCounts = "XmasBuyCounts";
inline constexpr const char* XmasBuyLastTime = "XmasBuyLastTime";
inline constexpr const char* XmasWatchAdCount = "XmasWatchAdCount";

}  // namespace Quarn::Presets::PrefsPresets
