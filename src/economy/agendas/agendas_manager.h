#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/singletons/mono_singleton.h"
#include "economy/agendas/agenda_save_data.h"
#include "economy/agendas/race_agenda_tracker.h"
#include "engine/reactive/event.h"

namespace Quarn::Backend {
struct SubclassAgendasConfig;
struct ProfileAndRewardResponse;
}  // namespace Quarn::Backend

namespace Quarn::UI {
class RewardWindowConfig;
}

namespace Quarn::Agenda {

enum class AgendaNotifierType { New, CanClaim, HasTask, None };

/// The week's tasks. A period of `GameConfig::AGENDA_RESET_TIME` seconds on the network clock draws up to
/// `AGENDA_COUNT_EVERY_WEEK` tasks of the planets reached and one row of six medal gifts. A task is done by finishing
/// its mission as it asks, then claimed for its reward and medals; the medals of the claimed tasks open the gifts.
/// Once everything is claimed the period ends within `AGENDA_CLEAR_MODIFY_TIME`.
///
/// It loads its period at first use and keeps it across scenes. Every change to the period is saved at once.
class AgendasManager : public Corvane::MonoSingleton<AgendasManager> {
public:
    int CurrentMedals() const { return _saveData.GetCurrentMedals(); }
    int MaxMedals() const { return _saveData.GetMaxMedals(); }
    std::vector<AgendaState> GetAgendaStates() const { return _saveData.GetStates(); }
    std::vector<AgendaGiftState> GetGiftStates() const { return _saveData.GetGiftState(); }
    const AgendaSaveData& SaveData() const { return _saveData; }

    /// A claim that is not allowed is ignored. One that is stores its mark and its goods in one flush, gives the goods
    /// to the live progress and shows them in the reward window.
    void ClaimAgendaReward(int agendaId);
    void ClaimAgendaGift(int rewardID);
    /// Nothing for a task that is done already.
    void CompleteAgenda(int agendaID);
    /// Takes the player to the task's mission.
    void Go(const std::string& missionId);

    /// Seconds left of the period, never below 0.
    float GetCountDown() const { return GetCountDown(_saveData); }
    static float GetCountDown(const AgendaSaveData& data);
    static bool IsOverTime(const AgendaSaveData& data) { return GetCountDown(data) <= 0; }
    /// Draws a new period when this one is over, and then raises `OnResetSuccess`.
    bool TryReset();
    /// The agenda window has been seen.
    void MarkOpen();

    /// Once `GameConfig::AGENDA_OPEN_MISSION` is completed.
    bool IsOpening() const;
    /// The badge on the garage's button. `taskCount` is 0 for all but `HasTask`.
    AgendaNotifierType GetNotifierType(int& taskCount) const;

    void Save(bool notice);
    void NoticeUpdated() { Updated.Raise(); }
    /// Draws a new period at once, for testers.
    void CheatReset();
    /// The profile's agenda configuration has nothing that the period uses.
    void ApplyAgendasConfig(const Backend::SubclassAgendasConfig& config);

    /// The tasks of the mission that is raced, for as long as the race lasts. Only open ones that are not yet done.
    void StartTrackAgendas(const std::string& missionId);
    /// With `missionCompleted`, the tasks whose tracker has not failed are done.
    void TerminateTracking(bool missionCompleted);
    const std::vector<std::shared_ptr<RaceAgendaTracker>>& CurrentMissionAgendas() const {
        return _currentMissionAgendas;
    }

    Engine::Event<> Updated;
    /// A new period has replaced one that was over.
    Engine::Event<> OnResetSuccess;

private:
    using Grant = Backend::ProfileAndRewardResponse (*)(int id);

    void Init() override;
    void CreateOrLoadData();
    /// Draws and saves a new period.
    static AgendaSaveData ResetAgendas();
    static int RandomAgendaRewardID();
    static void Write(const AgendaSaveData& data);
    /// Appends `id` to `claims` and grants it, both in one flush. Returns the answer that was stored.
    Backend::ProfileAndRewardResponse Claim(std::vector<int>& claims, int id, Grant grant);
    static void ShowRewards(const Backend::ProfileAndRewardResponse& answer,
                            const std::shared_ptr<UI::RewardWindowConfig>& config);
    void TryReduceCoolDown();

    AgendaSaveData _saveData;
    std::vector<std::shared_ptr<RaceAgendaTracker>> _currentMissionAgendas;
};

}  // namespace Quarn::Agenda
