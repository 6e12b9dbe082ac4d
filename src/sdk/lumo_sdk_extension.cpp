/*
 * Gives screens short calls for adverts and analytics, turning enumeration values into the text
 * names that LumoSdk takes. The advert helpers ask whether an advert is ready before showing it,
 * and a rewarded video is counted in the player's record before the caller's reward runs. The
 * event helpers read the state of the current race from ZozavoRirar and the mission from
 * PlayerRecordPort at the moment of the call, so they must be called while that state still
 * describes the race being reported.
 */
#include "sdk/lumo_sdk_extension.h"

#include <stdexcept>

#include "core/texts/translate.h"
#include "engine/scene/time.h"
#include "sdk/analytics/zozavo_rirar.h"
#include "sdk/ports.h"

namespace Lumo::LumoSdkExtension {

using namespace Engine;
using Field = ShushuFieldName;

namespace {

constexpr float kNotReadySeconds = 1.5f;

// There is no default case, so a compiler can warn when a new scene is not handled here; a value
// outside the enumeration is reported as unknown.
const char* SceneName(EnterMissionScene scene) {
    switch (scene) {
        case EnterMissionScene::Main: return ShuShuStrings::main;
        case EnterMissionScene::Again: return ShuShuStrings::again;
        case EnterMissionScene::End: return ShuShuStrings::end;
    }
    return ShuShuStrings::unknown;
}

/// The tutorial's events know no "end".
const char* GuideSceneName(EnterMissionScene scene) {
    return scene == EnterMissionScene::End ? ShuShuStrings::unknown : SceneName(scene);
}

// FailReason counts only when HasFailReason is set, and a won race is never treated as given up.
bool GaveUp(const ZozavoRirar& race) {
    return !race.IsWin && race.HasFailReason && race.FailReason == Quarn::RaceEndReason::PilotGaveUp;
}

// MissionStartTime must come from the same clock as Time::Now. A race started at 12.5 and reported
// at 60 gives 47.5.
float Duration(const ZozavoRirar& race) {
    return static_cast<float>(Time::Now()) - race.MissionStartTime;
}

/// Of "l2_m7", number 0 is 2 and number 1 is 7.
int NumberInMissionId(const std::string& missionId, std::size_t index) {
    const std::vector<std::string> pieces = Split(missionId, '_');
    // The first character of a piece is dropped whatever it is: "l12_m3" with index 1 gives "m3",
    // then "3", then 3. The test for an empty piece has to come first, because substr(1) throws on
    // an empty string. A missing piece or one without a number falls through to the throw below.
    if (index < pieces.size() && !pieces[index].empty()) {
        if (const auto number = ParseInt(pieces[index].substr(1))) return *number;
    }
    throw std::invalid_argument(Format("\"{0}\" is not a mission id of the form l2_m7", missionId));
}

// An empty id stands for no mission and gets the default position, so the port is not asked to
// look it up.
MissionPosition PositionOf(const std::string& missionId) {
    return missionId.empty() ? MissionPosition{} : PlayerRecordPort->PositionOf(missionId);
}

}  // namespace

void TryShowVideo(LumoSdk& sdk, VideoScene scene, Action success, const Action& fail) {
    // When no video is ready the player only sees a toast; neither `success` nor `fail` is called.
    if (!sdk.HasVideo()) {
        sdk.ShowToast(Quarn::Translate("广告尚未准备好"), false, kNotReadySeconds);
        return;
    }
    // Sent before the video is shown, so it counts requests and not completed views.
    DotEvent(sdk, ShushuEventName::key_rewardad_req, Field::reason, scene);
    // The count goes up before `success` runs, so a callback that reads it sees this video
    // included. The facade stores this wrapper and also hands it to the channel, so the view is
    // counted whichever of them calls it.
    const auto reward = [success = std::move(success)] {
        PlayerRecordPort->CountWatchedVideo();
        Call(success);
    };
    sdk.ShowVideo(EnumName(scene), reward, fail);
}

void TryShowInters(LumoSdk& sdk, IntersScene scene) {
    // The empty close callback also replaces any that an earlier interstitial left in the facade.
    if (sdk.HasInters()) sdk.ShowInters(EnumName(scene), {});
}

void ShowCustomAdPos(LumoSdk& sdk, CustomAdID adId, PivotType pivotType, float x, float y) {
    LumoSdk::Log(Format("显示自定义广告：{0}", adId));
    sdk.ShowCustomAdPos(EnumName(adId), pivotType, x, y);
}

void HideCustomAdPos(LumoSdk& sdk, CustomAdID adId) {
    // The name of `adId` is the scene id, so hiding works only with the same id that was used to
    // show the advert.
    LumoSdk::Log(Format("隐藏自定义广告：{0}", adId));
    sdk.HideCustomAdPos(EnumName(adId));
}

void DotEvent(LumoSdk& sdk, ShushuEventName eventName, ShushuFieldName field, const KVValue& value) {
    sdk.DotEvent(EnumName(eventName), EnumName(field), value, EventLevel::Level_0);
}

void DotPanelEvent(LumoSdk& sdk, const KVValue& scene) {
    DotEvent(sdk, ShushuEventName::panel, ShushuFieldName::scene, scene);
}

void DoEventMultiple(LumoSdk& sdk, ShushuEventName eventName, const KVItems& items) {
    // Sent at Level_10, whereas the single-field DotEvent uses Level_0.
    sdk.DoEventMultiple(EnumName(eventName), items, EventLevel::Level_10);
}

void SetUserProperty(LumoSdk& sdk, ShushuPropertyName propertyName, const KVValue& value) {
    sdk.TrackUserProperty(EnumName(propertyName), value);
}

void TrySetUserProperty_max_level_id(LumoSdk& sdk, const std::string& missionId) {
    // Positions are compared and not the ids, because as text "l10_m1" would sort before "l2_m1".
    // An equal position also returns, so replaying the furthest mission reports nothing.
    if (PositionOf(missionId) <= PositionOf(PlayerRecordPort->FurthestMissionId())) return;
    PlayerRecordPort->SetFurthestMissionId(missionId);
    SetUserProperty(sdk, ShushuPropertyName::max_level_id, missionId);
}

void CalculateMissionNumChapterNum(const std::string& missionId, int& chapterNum, int& missionNum) {
    const MissionPosition position = PositionOf(missionId);
    chapterNum = position.chapter;
    missionNum = position.number;
}

void TryDoEventGuidLevelStart(LumoSdk& sdk) {
    const ZozavoRirar& race = ZozavoRirar::Instance();
    if (!race.IsGuideLevel) return;
    DotEvent(sdk, ShushuEventName::gudie_level_start, Field::scene, GuideSceneName(race.EnterMissionScene));
}

void TryDoEventGuidEnd(LumoSdk& sdk) {
    const ZozavoRirar& race = ZozavoRirar::Instance();
    if (!race.IsGuideLevel) return;
    DoEventMultiple(sdk, ShushuEventName::gudie_level_end,
                    {{Field::scene, GuideSceneName(race.EnterMissionScene)},
                     {Field::revive_num, 0},
                     {Field::is_exception, GaveUp(race) ? 1 : 0},
                     {Field::iswin, race.IsWin ? 1 : 0},
                     {Field::duration, Duration(race)},
                     {Field::progress, race.MissionPercent}});
}

void TryDoEventFirstTouch(LumoSdk& sdk) {
    // The exchange sets the flag and returns its old value in one step, so only the first call
    // gets past this line while the flag stays set.
    if (std::exchange(ZozavoRirar::Instance().DoEventFirstTouch, true)) return;
    DotEvent(sdk, ShushuEventName::player_first_touch, Field::act);
}

void TryDoEventGameState(LumoSdk& sdk) {
    const ZozavoRirar& race = ZozavoRirar::Instance();
    const std::string missionId = PlayerRecordPort->CurrentMissionId();
    // The chapter and level are cut out of the id's text, so "l2_m7" reports 2 and 7. An id of
    // another form throws before the event is sent.
    DoEventMultiple(sdk, ShushuEventName::game,
                    {{Field::game_scene, SceneName(race.EnterMissionScene)},
                     {Field::game_level_chapter, NumberInMissionId(missionId, 0)},
                     {Field::game_level_id, NumberInMissionId(missionId, 1)},
                     {Field::game_revive_num, 0},
                     // The analytics read this one the other way round from the tutorial's.
                     {Field::game_is_exception, GaveUp(race) ? 0 : 1},
                     {Field::game_iswin, race.IsWin ? 1 : 0},
                     {Field::game_duration, Duration(race)},
                     {Field::game_progress, race.MissionPercent}});
}

}  // namespace Lumo::LumoSdkExtension
