/*
 * Runs the agenda period: draws its tasks and gifts, tracks the tasks in a race and pays the
 * claims. `Init` loads the saved period or draws a new one into `_saveData`, which the other
 * methods read and change. `StartTrackAgendas` makes trackers for a mission, and
 * `TerminateTracking` passes those that did not fail to `CompleteAgenda`, after which the task can
 * be claimed. Each change to the period is written before listeners are told. When everything is
 * claimed, `TryReduceCoolDown` can bring the next draw closer.
 */
#include "economy/agendas/agendas_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/catalogue/game_locations_manager.h"
#include "data/config/game_config.h"
#include "data/game_state/game_mode_manager.h"
#include "data/prefs/player_pref_tools.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/reward_windows/reward_window_config.h"
#include "data/rewards/api_extension.h"
#include "data/service/local_service.h"
#include "data/tables/table_helper.h"
#include "economy/period_clock.h"
#include "economy/saved_period.h"
#include "engine/base/random.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::Agenda {
namespace {

namespace LocalService = Backend::LocalService;
using Backend::ProfileAndRewardResponse;
using PeriodClock::NowTimeStamp;

Data::UserProgress& Progress() {
    return Data::CoreData::BasicUserProgress();
}

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

template <class Row>
std::vector<const Row*> Shuffled(const std::vector<Row>& rows) {
    std::vector<const Row*> shuffled;
    shuffled.reserve(rows.size());
    // Pointers are shuffled and not the rows, so the shared design table keeps its order.
    for (const Row& row : rows) shuffled.push_back(&row);
    Engine::Random().Shuffle(shuffled);
    return shuffled;
}

}  // namespace

void AgendasManager::Init() {
    Owner().KeepAcrossScenes();
    CreateOrLoadData();
}

void AgendasManager::CreateOrLoadData() {
    std::optional<AgendaSaveData> loaded =
        SavedPeriod::Read(StringPrefKey::agenda_save_data, "AgendasManager", AgendaSaveData::FromJson);
    if (!loaded || IsOverTime(*loaded)) {
        // No write is needed here, as `ResetAgendas` stores what it draws.
        _saveData = ResetAgendas();
        return;
    }
    if (PeriodClock::PullStartBackToNow(loaded->StartTimeStamp)) Write(*loaded);
    _saveData = *loaded;
}

float AgendasManager::GetCountDown(const AgendaSaveData& data) {
    // The difference is taken in double, since timestamps of this size lose whole seconds in a
    // float. The result stops at 0, which `TryReset` takes as the end of the period.
    const double left =
        static_cast<double>(data.StartTimeStamp) - NowTimeStamp() + static_cast<double>(GameConfig::AGENDA_RESET_TIME);
    return std::max(0.0f, static_cast<float>(left));
}

AgendaSaveData AgendasManager::ResetAgendas() {
    const auto& tables = Tables::TableHelper::AllTables();
    std::vector<std::string> locations;
    for (const Tables::TableAgenda& row : tables.agenda.Data) {
        // Gathers each location once, so that the unlock test below runs once per location and not
        // once per row.
        if (std::ranges::find(locations, row.Location) == locations.end()) locations.push_back(row.Location);
    }
    std::vector<const Tables::TableAgenda*> candidates;
    for (const std::string& location : locations) {
        if (!Progress().IsLocationUnlocked(Data::GameLocationsManager::Instance().GetGameItemByID(location))) continue;
        for (const Tables::TableAgenda& row : tables.agenda.Data) {
            if (row.Location == location) candidates.push_back(&row);
        }
    }
    // Shuffled before the partition, which is stable and so keeps the random order inside both
    // groups. From A done, B new, C done, D new it makes B, D, A, C, and a limit of three would
    // keep B, D and A.
    Engine::Random().Shuffle(candidates);
    // Tasks that the player has never done come first, so that weeks differ for as long as they can.
    std::ranges::stable_partition(candidates, [](const Tables::TableAgenda* row) {
        return PlayerPrefTools::GetAgendaCompleteTimes(row->Id) <= 0;
    });
    // The minimum keeps a short list as it is; growing it would add null pointers, which the loop
    // below would follow.
    candidates.resize(std::min<std::size_t>(candidates.size(), GameConfig::AGENDA_COUNT_EVERY_WEEK));

    AgendaSaveData data;
    data.StartTimeStamp = PeriodClock::WholeSecondsNow();
    for (const Tables::TableAgenda* row : candidates) data.Agendas.push_back(row->Id);
    // This can throw, and it does so before `Write` and before the caller assigns the result, so
    // the earlier period then stays in memory and in the prefs.
    data.AdgendaRewardID = RandomAgendaRewardID();
    Write(data);
    return data;
}

int AgendasManager::RandomAgendaRewardID() {
    const auto& owned = Progress().AvailablePilotSkins().Value();
    for (const Tables::TableAdgendaReward* row : Shuffled(Tables::TableHelper::AllTables().adgendaReward.Data)) {
        const auto skins = AllTableExtension::GetSkins(*row);
        // One owned skin rules out the whole gift row. A row without skins is open to everyone,
        // since `any_of` is false for an empty list.
        const bool ownsAny = std::ranges::any_of(skins, [&](const std::string& skin) { return Contains(owned, skin); });
        if (!ownsAny) return row->Id;
    }
    // Reached when the player owns a skin from every row.
    throw std::runtime_error("找不到匹配奖励");
}

void AgendasManager::Write(const AgendaSaveData& data) {
    StringPlayerPref::Set(StringPrefKey::agenda_save_data, data.ToJson(), true);
}

void AgendasManager::Save(bool notice) {
    Write(_saveData);
    if (notice) Updated.Raise();
}

// Claims

ProfileAndRewardResponse AgendasManager::Claim(std::vector<int>& claims, int id, Grant grant) {
    // `claims` must be one of the lists inside `_saveData`: the new id is then part of what
    // `Write` stores, and this copy takes it out again if the write or the grant throws.
    const AgendaSaveData before = _saveData;
    try {
        // A crash between the two would keep the mark and lose the goods.
        const LocalService::Transaction whole;
        claims.push_back(id);
        Write(_saveData);
        return grant(id);
    } catch (...) {
        _saveData = before;
        throw;
    }
}

void AgendasManager::ClaimAgendaReward(int agendaId) {
    if (!_saveData.CanClaimAgendaReward(agendaId)) return;
    // Adding to `TaskClaims` also raises the medals: at 80, claiming a task worth 30 gives 110 and
    // opens the gift for 100.
    const auto answer = Claim(_saveData.TaskClaims, agendaId, &LocalService::ProfileGetAgendaReward);
    // Raised once the claim is stored, but before `ShowRewards` applies the goods to the progress.
    Updated.Raise();
    ShowRewards(answer, std::make_shared<UI::ChestsRewardWindowConfig>());
    TryReduceCoolDown();
}

void AgendasManager::ClaimAgendaGift(int rewardID) {
    if (!_saveData.CanClaimGift(rewardID)) return;
    const auto answer = Claim(_saveData.GiftClaims, rewardID, &LocalService::ProfileGetAgendaGift);
    Updated.Raise();
    ShowRewards(answer, std::make_shared<UI::RewardWindowConfig>());
    // A gift or a task may be the last thing to claim, so both claim methods end with this.
    TryReduceCoolDown();
}

void AgendasManager::ShowRewards(const ProfileAndRewardResponse& answer,
                                 const std::shared_ptr<UI::RewardWindowConfig>& config) {
    // Applied before the search for a window manager, so the goods reach the progress even when no
    // window can be shown.
    Progress().ApplyProfileAndResponseReward(answer, true);
    config->SetChestsData(APIExtension::ToCompositeResources(answer.Rewards()), ChestType::AsIs, false);
    // Only the menus have windows.
    if (const auto ui = UI::UIManager::Find()) ui->OpenWindow(UI::UiWindows::RewardWindow, config, false, true);
}

void AgendasManager::TryReduceCoolDown() {
    if (!_saveData.IsAllClaim()) return;
    // The smaller value wins, so a period that is already closer to its end is never made longer.
    const double left = std::min<double>(GetCountDown(), GameConfig::AGENDA_CLEAR_MODIFY_TIME);
    // The countdown is derived from the start, so the start is moved back. With a period of 1000
    // seconds and 100 to be left, it becomes now minus 900, and `GetCountDown` then gives 100.
    const double start = NowTimeStamp() - (static_cast<double>(GameConfig::AGENDA_RESET_TIME) - left);
    _saveData.StartTimeStamp = static_cast<std::int64_t>(std::trunc(start));
    Save(true);
}

void AgendasManager::CompleteAgenda(int agendaID) {
    // A task done again in the same period is neither counted nor announced twice.
    if (Contains(_saveData.Complete, agendaID)) return;
    PlayerPrefTools::CompleteAgenda(agendaID, false);
    // The id has to belong to the current period, because `FromJson` refuses a save whose
    // `Complete` names any other task.
    _saveData.Complete.push_back(agendaID);
    Save(true);
}

void AgendasManager::Go(const std::string& missionId) {
    GameModes::GameModeManager::Instance()->SetGameState(
        GameModes::GameModeState::TO_MAIN_MENU_FROM_MISSION_SELECT,
        std::make_shared<GameModes::ToMainMenuFromMissionSelectContext>(missionId));
}

// The period

bool AgendasManager::TryReset() {
    if (GetCountDown() > 0) return false;
    _saveData = ResetAgendas();
    // A timed redraw raises `OnResetSuccess` and not `Updated`; `CheatReset` does the opposite, so
    // a listener that must see both needs both events.
    OnResetSuccess.Raise();
    return true;
}

void AgendasManager::CheatReset() {
    _saveData = ResetAgendas();
    // The draw is already stored, so this call matters for the notice it gives.
    Save(true);
}

void AgendasManager::MarkOpen() {
    // The presence of the key decides, so the flag is stored and `Updated` raised at the first
    // opening only.
    if (BoolPlayerPref::HasKey(BoolPrefKey::AgendaWindowShowDone)) return;
    BoolPlayerPref::Set(BoolPrefKey::AgendaWindowShowDone, true, true);
    Updated.Raise();
}

void AgendasManager::ApplyAgendasConfig(const Backend::SubclassAgendasConfig&) {}

bool AgendasManager::IsOpening() const {
    const auto& missions = Progress().CompanyMissions().Value();
    const auto mission = missions.ValueOr(GameConfig::AGENDA_OPEN_MISSION);
    // A mission without an entry counts as not completed, which keeps the agendas closed.
    return mission && mission->IsCompleted;
}

// The first matching case wins, in the order closed, never opened, something to claim, tasks to
// do. `taskCount` is filled in the last case alone: with three undone tasks, two of them on
// unlocked missions, the answer is `HasTask` with 2, while `New` and `CanClaim` leave it at 0.
AgendaNotifierType AgendasManager::GetNotifierType(int& taskCount) const {
    taskCount = 0;
    if (!IsOpening()) return AgendaNotifierType::None;
    if (!BoolPlayerPref::Get(BoolPrefKey::AgendaWindowShowDone)) return AgendaNotifierType::New;
    if (_saveData.CanClaim()) return AgendaNotifierType::CanClaim;
    for (const AgendaState& state : _saveData.GetStates()) {
        const auto& row = Tables::TableHelper::AllTables().FindTableAgendaById(state.AgendaID);
        if (!state.IsComplete && Progress().IsMissionUnlocked(row.MissionId)) ++taskCount;
    }
    return taskCount > 0 ? AgendaNotifierType::HasTask : AgendaNotifierType::None;
}

// Tracking in a race

void AgendasManager::StartTrackAgendas(const std::string& missionId) {
    // Cleared before the early return, so trackers of an earlier race cannot remain while the
    // agendas are closed.
    _currentMissionAgendas.clear();
    if (!IsOpening()) return;
    for (const AgendaState& state : _saveData.GetStates()) {
        if (state.IsComplete) continue;
        if (Tables::TableHelper::AllTables().FindTableAgendaById(state.AgendaID).MissionId != missionId) continue;
        // Several tasks can share a mission, and each gets its own tracker that can fail on its
        // own.
        _currentMissionAgendas.push_back(std::make_shared<RaceAgendaTracker>(state));
    }
}

void AgendasManager::TerminateTracking(bool missionCompleted) {
    // Taken out first: completing raises `Updated`, whose listeners may look at the trackers.
    const auto trackers = std::exchange(_currentMissionAgendas, {});
    for (const auto& tracker : trackers) {
        // A task counts only if the mission was completed and its own tracker has not failed;
        // leaving the race early completes nothing.
        if (missionCompleted && !tracker->Failed.Value()) CompleteAgenda(tracker->AgendaID);
        // Done for every tracker, whether its task was completed or not.
        tracker->Dispose();
    }
}

}  // namespace Quarn::Agenda
