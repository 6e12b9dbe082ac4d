/*
 * Runs the game's state machine. A request passes a filter for repeats, sets off its analytics and
 * banner effects, and is then checked against a table of accepted predecessors. Once accepted, it
 * is stored, may switch the active mode, and is broadcast last. `FAIL_NEXT_FRAME` takes a detour:
 * its context is parked, and `OnUpdate` sends it through the same path again as `FAIL`. The race's
 * facts gather in the shared `ZozavoRirar`, so a value set by one request is still there for later
 * ones.
 */
#include "data/game_state/game_mode_manager.h"

#include <algorithm>
#include <map>

#include "data/catalogue/game_mission_data_item.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "sdk/analytics/zozavo_rirar.h"
#include "sdk/lumo_sdk.h"
#include "sdk/lumo_sdk_extension.h"

namespace Quarn::GameModes {

using namespace Engine;
using namespace Lumo;
using enum GameModeState;

namespace {

using States = std::vector<GameModeState>;

// Shared by `FAIL` and `FAIL_NEXT_FRAME`, so a postponed failure is accepted from the same states
// as an immediate one. It must stand above the map, which copies it while being initialised.
const States kCanFail{TO_GAME_SCENE_FROM_CONSTRUCTOR, WAITING_RUN, RUN_GAME, GAME_RUNING, CLOSE_CHECKPOINT};

/// The states that each may follow. One that is not listed may follow any.
const std::map<GameModeState, States> kAcceptedFrom{
    {TO_MAIN_MENU_FROM_LOADER, {NONE, IN_GAME_SCENE, PAUSE, FINISH, FAIL, FUEL_EMPTY}},
    {TO_MAIN_MENU_FROM_PLANET_SELECT, {TO_PLANETSELECT_FROM_MAIN_MENU, TO_PLANETSELECT_FROM_LAST_MISSION}},
    {TO_PLANETSELECT_FROM_MAIN_MENU, {IN_MAIN_MENU}},
    {TO_MAIN_MENU_FROM_INNACTIVE, {IN_MAIN_MENU, WAITING_RUN, GAME_RUNING}},
    {TO_MAIN_MENU_FROM_MISSION_SELECT, {IN_MAIN_MENU}},
    {TO_MAIN_MENU_WITH_LANGUAGE_CHANGE, {IN_MAIN_MENU}},
    {TO_PLANETSELECT_FROM_LAST_MISSION, {TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH}},
    {TO_GAME_SCENE_ON_FIRST_MISSION, {IN_MAIN_MENU}},
    {TO_GAME_SCENE_WITH_CONSTRUCTOR_SKIP, {GAME_RUNING, PAUSE, FAIL, FUEL_EMPTY}},
    {WAITING_RUN, {TO_GAME_SCENE_WITH_CONSTRUCTOR_SKIP, IN_GAME_SCENE, CONTINUE_GAME, CONTINUE_WITH_REFUEL}},
    {RUN_GAME, {WAITING_RUN}},
    {GAME_RUNING, {RUN_GAME, REPAIRED, CONTINUE_GAME}},
    {PAUSE, {WAITING_RUN, GAME_RUNING, REPAIRING}},
    {REPAIRING, {GAME_RUNING}},
    {REPAIRED, {REPAIRING}},
    {FINISH, {GAME_RUNING}},
    {FAIL, kCanFail},
    {FUEL_EMPTY, {WAITING_RUN, RUN_GAME, GAME_RUNING, CLOSE_CHECKPOINT}},
    {CONTINUE_GAME, {PAUSE}},
    {RESTART_GAME, {PAUSE, FAIL, FUEL_EMPTY}},
    {FAIL_NEXT_FRAME, kCanFail},
};

/// The mode that a state hands the game to.
std::optional<GameModeId> ModeOf(GameModeState state) {
    switch (state) {
        case TO_MAIN_MENU_FROM_LOADER:
        case TO_MAIN_MENU_FROM_PLANET_SELECT:
        case TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH:
        case TO_MAIN_MENU_FROM_FAIL:
        case TO_MAIN_MENU_FROM_WAITING_RUN:
        case TO_MAIN_MENU_FROM_INNACTIVE:
        case TO_MAIN_MENU_FROM_MISSION_SELECT:
        case TO_MAIN_MENU_WITH_LANGUAGE_CHANGE:
        case TO_MAIN_MENU_WITH_PROGRESS_RESET:
        case TO_PLANETSELECT_FROM_LAST_MISSION:
        // The first mission's start still belongs to the menu mode; the race mode takes over with
        // one of the three requests below.
        case TO_GAME_SCENE_ON_FIRST_MISSION: return GameModeId::MAIN_MENU;
        case TO_GAME_SCENE:
        case TO_GAME_SCENE_FROM_CONSTRUCTOR:
        case TO_GAME_SCENE_WITH_CONSTRUCTOR_SKIP: return GameModeId::RACE_NORMAL;
        // Phases within a mode, such as `PAUSE` or `RUN_GAME`, leave the active mode and the time
        // scale as they are.
        default: return std::nullopt;
    }
}

void ShowBanner() {
    Log::Info("显示横幅");
    LumoSdk::Instance().ShowBanner(BannerType::Bottom);
}

void HideBanner() {
    Log::Info("隐藏横幅");
    LumoSdk::Instance().HideBanner();
}

// Can clear the flag but never raise it. `TO_GAME_SCENE_ON_FIRST_MISSION` raises it, and it
// survives later race starts only while the first mission is still the active one.
void NarrowGuideFlag(ZozavoRirar& race) {
    race.IsGuideLevel = race.IsGuideLevel && GameModeManager::IsFirstMission();
}

// Fills in the race's fields before the event calls, so that the events go out with this start's
// scene and time already in place.
void ReportRaceStart(ZozavoRirar& race, EnterMissionScene scene) {
    NarrowGuideFlag(race);
    race.EnterMissionScene = scene;
    race.MissionStartTime = static_cast<float>(Time::Now());
    LumoSdkExtension::TryDoEventGuidLevelStart(LumoSdk::Instance());
    ShowBanner();
    LumoSdkExtension::TryDoEventGameState(LumoSdk::Instance());
}

// The order matters: the guide event goes out while `EnterMissionScene` still holds the value from
// the start, and the game state event after it has become `End`.
void ReportRaceEnd(ZozavoRirar& race, bool isWin) {
    race.IsWin = isWin;
    LumoSdkExtension::TryDoEventGuidEnd(LumoSdk::Instance());
    race.EnterMissionScene = EnterMissionScene::End;
    HideBanner();
    LumoSdkExtension::TryDoEventGameState(LumoSdk::Instance());
}

void ReportFail(ZozavoRirar& race, const FailStateContext* context) {
    // Without a mileage, `MissionPercent` keeps its earlier value. Otherwise it is the share of
    // the track covered: 50 on a length of 200 gives 0.25, and a rover beyond the end counts as 1.
    if (const std::optional<float> mileage = GameModesPort->RoverMileage()) {
        race.MissionPercent =
            Clamp01(*mileage / Data::CoreData::BasicUserProgress().CurrentMission()->DataItem->Length());
    }
    // `FailReason` is not reset when there is no context, so it means something only while
    // `HasFailReason` is true.
    race.HasFailReason = context != nullptr;
    if (context) race.FailReason = context->Reason;
    ReportRaceEnd(race, false);
}

/// The analytics and the banner advert follow each request, accepted or not.
void ApplyEffects(GameModeState state, const BaseGameModeStateContext* context) {
    ZozavoRirar& race = ZozavoRirar::Instance();
    // `FAIL_NEXT_FRAME` has no case here. Its failure is reported when the update turns it into
    // `FAIL`, which avoids a second report.
    switch (state) {
        case TO_GAME_SCENE: return NarrowGuideFlag(race);
        case TO_GAME_SCENE_ON_FIRST_MISSION:
            race.IsGuideLevel = true;
            race.EnterMissionScene = EnterMissionScene::Main;
            return ShowBanner();
        case TO_GAME_SCENE_FROM_CONSTRUCTOR: return ReportRaceStart(race, EnterMissionScene::Main);
        case TO_GAME_SCENE_WITH_CONSTRUCTOR_SKIP: return ReportRaceStart(race, EnterMissionScene::Again);
        case PAUSE: return HideBanner();
        case CONTINUE_GAME: return ShowBanner();
        case FINISH: race.MissionPercent = 1; return ReportRaceEnd(race, true);
        // The cast gives null for a missing context and for one of another type; both are reported
        // as a failure without a reason.
        case FAIL: return ReportFail(race, dynamic_cast<const FailStateContext*>(context));
        default: return;
    }
}

}  // namespace

void GameModeManager::SetGameState(GameModeState newState, StateContext context) {
    const bool isHeld = newState == _currentState;
    // The flag remembers whether the previous request was also a repeat. The first repeat of the
    // current state is logged, further ones return silently, and a request for a different state,
    // even a rejected one, arms the log again.
    if (std::exchange(_debugShowedInThisState, isHeld) && isHeld) return;
    Log::Info(Format("-= try set <{0}> from <{1}> with context: ({2})=-", newState, _currentState,
                     context ? context->DebugString() : ""));
    // A repeat stops before the effects, so asking twice for `FINISH` reports one race end.
    if (isHeld) return;

    ApplyEffects(newState, context.get());
    if (!CanSet(newState)) return;
    if (newState == FAIL_NEXT_FRAME) {
        // The context doubles as the pending mark, so it must not be null if a `FAIL` is to
        // follow. The current state stays unchanged until then, and a second request before the
        // update replaces the context.
        _failOnNextUpdateContext = std::move(context);
        return;
    }

    // Has to be read before `_currentState` is overwritten. A rejected `PAUSE` has returned by now
    // and cannot disturb it.
    if (newState == PAUSE) _stateBeforePause = _currentState;
    _currentState = newState;
    Log::Info(Format("-= new gamestate <{0}> =-", newState));
    if (const std::optional<GameModeId> mode = ModeOf(newState)) {
        // The time scale is global, so one left by the previous mode would otherwise carry over
        // into the new one.
        Time::SetScale(1);
        ActivateGameMode(*mode);
    }
    // Comes after the switch of modes, so a mode activated by this state can already hear of it.
    // The context is held by value and outlives the broadcast.
    OnGameStateChangeAction.Raise(State(), context.get());
}

bool GameModeManager::CanSet(GameModeState state) const {
    const auto rule = kAcceptedFrom.find(state);
    if (rule != kAcceptedFrom.end() && std::ranges::count(rule->second, _currentState) == 0) return false;
    // The first mission has a second condition besides its row in the table. The test on `state`
    // comes first, so other requests don't need the user's progress.
    return state != TO_GAME_SCENE_ON_FIRST_MISSION || Data::CoreData::BasicUserProgress().HasFirstMissionOnly();
}

IGameMode& GameModeManager::ActiveGameMode() const {
    IGameMode* mode = GameModesPort->Find(_activeGameMode);
    if (!mode) throw std::out_of_range("There is no game mode " + EnumName(_activeGameMode));
    return *mode;
}

bool GameModeManager::IsFirstMission() {
    // The first check guards the second: the mission ID is read only once there is progress to
    // read it from.
    return Data::CoreData::HasUserProgress() &&
           Data::CoreData::BasicUserProgress().ActiveCompanyMissionID().Value() == "l1_m1";
}

// Also runs when the mode stays the same: restarting a race deactivates `RACE_NORMAL` and
// activates it again. The old mode is always let go before the new one starts.
void GameModeManager::ActivateGameMode(GameModeId id) {
    if (IGameMode* old = GameModesPort->Find(_activeGameMode)) {
        old->Deactivate();
    } else {
        Log::Error(Format("ActivateGameMode: old mode <{0}> not found!", _activeGameMode));
    }
    // Set before `Activate`, so that `ActiveGameMode` already answers with the new mode during
    // that call. It is set even if no such mode exists, and `ActiveGameMode` then throws.
    _activeGameMode = id;
    if (IGameMode* mode = GameModesPort->Find(id)) {
        mode->Activate();
    } else {
        Log::Error(Format("ActivateGameMode: new mode <{0}> not found!", id));
    }
}

void GameModeManager::OnUpdate() {
    // The member is emptied before the request runs, so the failure is sent once and no longer
    // counts as pending inside the broadcast. `FAIL` is checked afresh against the state of that
    // moment: after a `FINISH` in between it is not accepted.
    if (_failOnNextUpdateContext) SetGameState(FAIL, std::exchange(_failOnNextUpdateContext, nullptr));
}

}  // namespace Quarn::GameModes
