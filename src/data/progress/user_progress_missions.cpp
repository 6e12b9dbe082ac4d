// Missions, race results and the stored rover.

#include <set>

#include "core/presets/prefs_presets.h"
#include "data/catalogue/constructor_hints_manager.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/game_missions_manager.h"
#include "data/game_state/game_mode_manager.h"
#include "data/ports.h"
#include "data/progress/user_progress.h"
#include "data/service/local_service.h"
#include "sdk/lumo_sdk.h"

using namespace Engine;
using namespace Quarn::Backend;
using namespace Quarn::Data::DataItem;
using Quarn::Data::ProfileItems::UserMission;
using Quarn::GameCurrency::CurrencyItem;

namespace Quarn::Data {
namespace {

constexpr char kSecondMission[] = "l1_m2";

// Replaces the results but leaves IsCompleted alone; that flag is up to the caller.
void TakeResults(UserMission& mission, const SubclassMissionProgress& entry) {
    mission.Stars = entry.stars;
    mission.BestTimes = entry.best_times;
    mission.TotalTime = entry.total_time;
    mission.TotalCoins = entry.total_coins;
    mission.TotalMileage = FloatRounding::ToFloatFromInt(entry.total_mileage);
    mission.BestMileagePosition = FloatRounding::ToV3FromSubPosition(entry.record_position);
    mission.LastMileagePositions = FloatRounding::ToV3ListFromSubPosition(entry.last_positions);
}

/// Every faster finish makes the new ghost, whatever number of times it holds: the stored best times gain one entry
/// with each record, so asking for as many times as they hold would keep the ghost of the second record for good.
bool BeatsBestTime(const UserMission& mission, const std::vector<int>& times) {
    // Only the last times are compared: 60 at the end beats 62 even if earlier entries were
    // slower. An equal time is no record, an empty run never is, and any timed run beats a mission
    // without times.
    return !times.empty() && (mission.BestTimes.empty() || times.back() < mission.BestTimes.back());
}

}  // namespace

// Null outside the campaign, so callers must test for it. In the campaign the active id must be
// that of a held mission, and _missions goes on owning the object.
const UserMission* UserProgress::CurrentMission() const {
    if (GameModes::GameModeManager::CurrentUserActivityState() != GameModes::UserActivityGameState::Campaign)
        return nullptr;
    return _missions.Value().at(_activeMissionId.Value()).get();
}

bool UserProgress::HasFirstMissionOnly() const {
    return !IsMissionUnlocked(kSecondMission);
}

bool UserProgress::IsMissionUnlocked(const GameMissionDataItem& mission) const {
    return IsMissionUnlocked(mission.ID());
}

// One held mission is enough to open its location. Locations are compared by address, so pass the
// catalogue's object and not a copy.
bool UserProgress::IsLocationUnlocked(const GameLocationDataItem& location) const {
    return std::ranges::any_of(_missions.Value(),
                               [&](const auto& entry) { return entry.second->Location == &location; });
}

int UserProgress::GetLocationEarnedStars(const GameLocationDataItem& location) const {
    int stars = 0;
    for (const auto& [id, mission] : _missions.Value()) {
        if (mission->Location == &location) stars += mission->Stars;
    }
    return stars;
}

bool UserProgress::IsAllLocationMissionsComplete(const GameLocationDataItem& location) const {
    return std::ranges::all_of(location.CompanyMissions(), [this](const GameMissionDataItem* item) {
        const auto mission = _missions.Value().ValueOr(item->ID());
        return !mission || mission->IsCompleted;
    });
}

// The catalogue names the successor of the active mission, but it is returned only if unlocked, so
// call this after the sync that adds it.
std::string UserProgress::GetNextMission() const {
    const std::string& id = GameLocationsManager::Instance().GetNextMission(_activeMissionId.Value()).ID();
    if (IsMissionUnlocked(id)) return id;
    throw std::logic_error("UserProgress.GetNextMission: Incorrect next mission after " + id);
}

// Asks about the location, not the mission: this can be true while the next mission is still
// locked and GetNextMission would throw.
bool UserProgress::IsNextMissionOnUnlockedLocation() const {
    const GameLocationsManager& locations = GameLocationsManager::Instance();
    return IsLocationUnlocked(
        *locations.GetLocationByMissionID(locations.GetNextMission(_activeMissionId.Value()).ID()));
}

std::string UserProgress::MissionVisitedKey(const std::string& missionId) {
    return Presets::PrefsPresets::MissionVisited + missionId;
}

void UserProgress::ChangeCompanyMission(const std::string& missionId, const std::function<void()>& callback) {
    {
        // Lives until the closing brace, so it has ended before the active mission changes and the
        // callback runs.
        const LocalService::Transaction whole;
        Preferences::SetString(MissionVisitedKey(missionId), "");
        const Profile& stored = *LocalService::ProfileChangeCompanyMission(missionId).Profile;
        SyncMissionProgress(stored.company_missions);
        for (const auto* hint : ConstructorHintsManager::Instance().MissionsHints().ValueOr(missionId))
            OpenHint(hint->ID());
        TakeRover(stored.garage_1);
    }
    // Set after the sync, which adds a newly opened mission to _missions, because CurrentMission
    // looks this id up there.
    _activeMissionId.Set(missionId);
    if (callback) callback();
}

UserProgress::Answer UserProgress::FinishCompanyMission(const std::string& missionId, const Numbers& curTimes,
                                                        const CurrencyItem& currency, Vec2 realPosition) {
    Lumo::LumoSdk::Instance().StopRecord();
    // The ghost decision needs the mission as it was before this run. The sync further down
    // replaces BestTimes and IsCompleted is set there too, so the recorder has to be stopped
    // before both.
    UserMission& mission = *_missions.Value().at(missionId);
    // The run that first completes a mission leaves the ghost of the farthest attempt in place.
    GhostRecorderPort->StopRecording(mission.IsCompleted && BeatsBestTime(mission, curTimes));

    Answer answer = LocalService::ProfileFinishCompanyMission(missionId, curTimes, {currency}, realPosition);
    // SyncMissionProgress copies the completed flag only into missions that it adds, so one
    // already held has to be marked here.
    mission.IsCompleted = true;
    SyncMissionProgress(answer.StoredProfile().company_missions);
    ApplyProfileAndResponseReward(answer, false);
    return answer;
}

void UserProgress::ExitFromCompanyMission(const std::string& missionId, const Numbers& curTimes,
                                          const CurrencyItem& currency, Vec2 curPosition) {
    Lumo::LumoSdk::Instance().StopRecord();
    // An ignored run ends its recording without a new ghost and reaches neither the service nor
    // the mission's totals.
    if (IgnoredEndMission(currency.Price(), curPosition)) {
        GhostRecorderPort->StopRecording(false);
        return;
    }
    UserMission& mission = *_missions.Value().at(missionId);
    LocalService::ProfileExitFromCompanyMission(missionId, curTimes, {currency}, curPosition);

    // The service's answer is not read here, so the live totals are advanced by hand: 100 coins
    // and a run of 15 make 115. The next sync that lists this mission replaces them with the
    // stored totals.
    mission.TotalCoins += currency.Price();
    mission.TotalMileage += curPosition.x;
    mission.LastMileagePositions.emplace_back(curPosition.x, curPosition.y, 0);
    // Worked out before the best position is overwritten, because the recorder needs it below.
    // With a best x of 120, reaching 150 counts and reaching 120 again does not. Once the mission
    // is completed distance no longer counts, and the ghost is left to faster finishes.
    const bool isFarthest = !mission.IsCompleted && curPosition.x > mission.BestMileagePosition.x;
    if (isFarthest) {
        mission.BestMileagePosition = curPosition;
        mission.BestTimes = curTimes;
    }
    GhostRecorderPort->StopRecording(isFarthest);
}

void UserProgress::UseCheckpoint() {
    LocalService::ProfileUseCheckpoint();
}

void UserProgress::UseRefuel() {
    LocalService::ProfileUseRefuel();
}

UserProgress::Answer UserProgress::AdGetDoubleCurrencies(const Amounts& currencies) {
    Answer answer = LocalService::ProfileAdGetDoubleCurrencies(currencies);
    ApplyProfileAndResponseReward(answer, false);
    return answer;
}

UserProgress::Answer UserProgress::GetByteDanceShareReward(const Amounts& currencies) {
    Answer answer = LocalService::ProfileGetByteDanceShareReward(currencies);
    ApplyProfileAndResponseReward(answer, true);
    return answer;
}

// Merges the entries into the live missions and removes none that the list lacks. Ids unknown to
// the catalogue are skipped, and for a repeated id the first entry wins.
void UserProgress::SyncMissionProgress(const std::vector<SubclassMissionProgress>& entries) {
    std::set<std::string> synced;
    for (const SubclassMissionProgress& entry : entries) {
        if (!GameMissionsManager::Instance().Find(entry.ID) || !synced.insert(entry.ID).second) continue;
        if (const auto mission = _missions.Value().ValueOr(entry.ID)) {
            TakeResults(*mission, entry);
            continue;
        }
        // The new mission is filled before the announcement below, so watchers told by it find the
        // results in place. Two new missions make two such announcements and a third after the
        // loop.
        UserMission& added = *_missions.Edit().Add(entry.ID, std::make_shared<UserMission>(entry.ID));
        added.IsCompleted = entry.completed;
        TakeResults(added, entry);
        _missions.Announce();
    }
    // Needed for known missions too: their results change behind shared pointers, which leaves the
    // map itself untouched.
    _missions.Announce();
}

void UserProgress::SetMissionStar(const ById<int>& stars) {
    SyncMissionProgress(LocalService::SetMissionStar(stars, true));
}

void UserProgress::UnlockMissions(const Ids& missionIds) {
    SyncMissionProgress(LocalService::UnlockMissions(missionIds, true));
}

// Equal JSON means no save. Otherwise the live copy is taken from the stored result and not from
// the argument, so the next comparison is against what was stored.
void UserProgress::SaveCompanyRoverConstruction(const StoredRover& rover) {
    if (LocalService::GetGarageJSON(rover) == LocalService::GetGarageJSON(_garage)) return;
    _garage = LocalService::ProfileSaveRoverConstruction(rover).Profile->garage_1;
}

}  // namespace Quarn::Data
