#pragma once

#include <string>

#include "sdk/lumo_sdk.h"

/// Adverts and analytics in the game's own terms:
///
///     LumoSdkExtension::DotEvent(LumoSdk::Instance(), ShushuEventName::ui_show, ShushuFieldName::main_ui);
namespace Lumo::LumoSdkExtension {

/// With no video ready it shows a toast and calls neither callback. A watched video is counted before `success`.
void TryShowVideo(LumoSdk& sdk, VideoScene scene, Action success, const Action& fail = {});
/// Only when one is ready.
void TryShowInters(LumoSdk& sdk, IntersScene scene);
void ShowCustomAdPos(LumoSdk& sdk, CustomAdID adId, PivotType pivotType, float x, float y);
void HideCustomAdPos(LumoSdk& sdk, CustomAdID adId);

/// At level 0.
void DotEvent(LumoSdk& sdk, ShushuEventName eventName, ShushuFieldName field, const KVValue& value = "");
/// The panel event of a screen that the player has come to, by the name of its scene; at level 0.
void DotPanelEvent(LumoSdk& sdk, const KVValue& scene);
/// At level 10.
void DoEventMultiple(LumoSdk& sdk, ShushuEventName eventName, const KVItems& items);
void SetUserProperty(LumoSdk& sdk, ShushuPropertyName propertyName, const KVValue& value);

/// Reports the mission when it lies beyond all that were reported before.
void TrySetUserProperty_max_level_id(LumoSdk& sdk, const std::string& missionId);
/// The planet's number from 1, and the mission's place on it from 0. An empty id gives 0 and -1.
void CalculateMissionNumChapterNum(const std::string& missionId, int& chapterNum, int& missionNum);

// These report what `ZozavoRirar` holds.

/// Both only in a tutorial race.
void TryDoEventGuidLevelStart(LumoSdk& sdk);
void TryDoEventGuidEnd(LumoSdk& sdk);
/// Once in a run.
void TryDoEventFirstTouch(LumoSdk& sdk);
/// The current mission's id must have the form "l2_m7".
void TryDoEventGameState(LumoSdk& sdk);

}  // namespace Lumo::LumoSdkExtension
