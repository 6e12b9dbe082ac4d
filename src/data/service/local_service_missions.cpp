// Missions and race results.

#include <limits>

#include "data/catalogue/game_missions_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/config/sub_game_config.h"
#include "data/id_lists.h"
#include "data/prefs/player_pref_tools.h"
#include "data/progress/core_data.h"
#include "data/rewards/api_extension.h"
#include "data/service/grant.h"
#include "engine/base/random.h"
#include "sdk/lumo_sdk_extension.h"

using namespace Engine;
using namespace Lumo;
using namespace Quarn::Data;
using Quarn::GameCurrency::CurrencyItem;

namespace Quarn::Backend::LocalService {
namespace {

/// Every win is a perfect one.
constexpr int kStarsForAWin = 3;

bool IsCoins(const CurrencyItem& item) {
    return item.CurrencyType() == CurrencyTypes::COINS;
}

/// The rewards that a mission gives once on each device. They are marked as given.
Reward TakeOneTimeRewards(const std::string& missionId, const SubMissionsConfig& mission) {
    // Both marks are stored in the preferences, so this must run inside the caller's
    // `Transaction`: if the win then fails to store, the marks are put back with the profile and
    // the goods can still be earned.
    Reward reward;
    // Set on each win, also when both one-time rewards were given before.
    reward.stars = kStarsForAWin;
    if (!PlayerPrefTools::MissionFirstWinRewardGetDone(missionId)) {
        reward.currencies = APIExtension::GetFirstWinReward(mission);
        PlayerPrefTools::SetMissionFirstWinRewardGetDone(missionId, true, true);
    }
    // Each win counts as three stars, so a first win usually takes both rewards. The marks are
    // still tested apart, so that a mission with only one of them set gives the other reward.
    if (!PlayerPrefTools::MissionThreeStarRewardGetDone(missionId)) {
        for (const auto& currency : APIExtension::GetThreeStarReward(mission))
            APIExtension::AddCurrency(reward, currency);
        PlayerPrefTools::SetMissionThreeStarRewardGetDone(missionId, true, true);
    }
    return reward;
}

// Appends to the history and adds to the mileage, so it must be called exactly once for each run,
// won or left.
SubclassPosition RecordRunEnd(SubclassMissionProgress& progress, Vec2 position) {
    const SubclassPosition end = FloatRounding::ToSubclassPositionFromV3(position);
    progress.last_positions.push_back(end);
    progress.total_mileage += end.x;
    return end;
}

void RecordWin(SubclassMissionProgress& progress, const std::vector<int>& times, const Amounts& collected,
               Vec2 position) {
    // `SetMissionStar` can store any number, and a win must not lower a higher one.
    progress.stars = std::max(progress.stars, kStarsForAWin);
    progress.completed = true;

    const int best = progress.GetBestTime();
    // Searches from the end, so the latest time below the earlier best is taken. With a best of
    // 5000 and times of 5200 and 4800, 4800 is added. An equal time adds nothing.
    const auto record = std::find_if(times.rbegin(), times.rend(), [best](int time) { return time < best; });
    if (record != times.rend()) progress.best_times.push_back(*record);
    for (const int time : times) progress.total_time += time;

    const SubclassPosition end = RecordRunEnd(progress, position);
    // Each axis keeps its own maximum, so the point may combine two runs: a record of (120, 4) and
    // an end at (100, 9) give (120, 9).
    progress.record_position = {std::max(progress.record_position.x, end.x),
                                std::max(progress.record_position.y, end.y)};

    // This is only the mission's running total. The caller adds the collected amounts to the
    // wallet.
    const auto coins = std::ranges::find_if(collected, IsCoins);
    if (coins != collected.end()) progress.total_coins += coins->Price();
}

}  // namespace

ProfileAndRewardResponse ProfileFinishCompanyMission(const std::string& missionID, const std::vector<int>& curTimes,
                                                     const Amounts& currencies, Vec2 realPosition) {
    // Both lookups come before the first change, so an id without a configuration throws while
    // nothing has been touched.
    const SubMissionsConfig& mission = CoreData::ServerGameConfig().Missions.at(missionID);
    const auto nextMission = GameMissionsManager::Instance().GetGameItemByID(missionID).TryGetHasNextMission();

    const Transaction whole;
    Reward reward = TakeOneTimeRewards(missionID, mission);
    // These go straight to the wallet and not into `reward`, which keeps the answer to the
    // one-time goods. They are not saved here, because `Grant` saves everything at once.
    for (const CurrencyItem& item : currencies) {
        ModifyCurrency(APIExtension::ToSubclassCurrencies(item), Reason::mission_reward, false);
    }
    // The reference is used up within this statement. Unlocking the next mission may append to the
    // same list and move its entries, so it must not be kept.
    RecordWin(CreateOrGetMissionProgress(missionID), curTimes, currencies, realPosition);
    if (nextMission) CreateOrGetMissionProgress(*nextMission);
    ProfileAndRewardResponse answer = Grant(std::move(reward), Reason::mission_reward);
    // Comes after `RecordWin`, so the total includes this win: a mission that rises from one star
    // to three adds two.
    LumoSdkExtension::SetUserProperty(LumoSdk::Instance(), ShushuPropertyName::cur_player_level, CalculateTotalStars());
    return answer;
}

// The times of a run that was left are ignored: they count neither for the best nor for the total
// time.
ProfileAndRewardResponse ProfileExitFromCompanyMission(const std::string& missionID, const std::vector<int>&,
                                                       const Amounts& currencies, Vec2 curPosition) {
    const Transaction whole;
    SubclassMissionProgress& progress = CreateOrGetMissionProgress(missionID);
    for (const CurrencyItem& item : currencies) {
        if (IsCoins(item)) progress.total_coins += item.Price();
    }
    // The ghost and the marker of an unfinished mission belong to its farthest run, also after a restart.
    const SubclassPosition end = RecordRunEnd(progress, curPosition);
    // Here the whole point is replaced, not each axis: a record of (80, 5) and an end at (95, 2)
    // give (95, 2). A completed mission keeps its record.
    if (!progress.completed && end.x > progress.record_position.x) progress.record_position = end;
    return Grant(CurrencyReward(currencies), Reason::mission_reward);
}

ProfileRequest ProfileChangeCompanyMission(const std::string& missionId) {
    // The result is dropped on purpose: the lookup only makes an unknown id throw before anything
    // changes.
    CoreData::ServerGameConfig().Missions.at(missionId);
    const Transaction whole;
    // Selecting a locked mission unlocks it, so the selected one has an entry.
    CreateOrGetMissionProgress(missionId);
    ProfileService().company_mission_selected = missionId;
    std::erase_if(ProfileService().garage_1,
                  [](const auto& element) { return element.ID.starts_with(RoverPartsManager::PrefixPackage); });
    LumoSdkExtension::TrySetUserProperty_max_level_id(LumoSdk::Instance(), missionId);
    Save();
    return Answer();
}

SubclassMissionProgress* TryGetMissionProgress(const std::string& missionId) {
    return IdLists::FindById(ProfileService().company_missions, missionId);
}

bool HasMissionProgress(const std::string& missionId) {
    return TryGetMissionProgress(missionId) != nullptr;
}

SubclassMissionProgress CreateMissionProgress(const std::string& missionId) {
    SubclassMissionProgress progress;
    progress.ID = missionId;
    // Drawn once, when the entry is made, and then stored with it.
    progress.seed = Random().Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return progress;
}

SubclassMissionProgress& CreateOrGetMissionProgress(const std::string& missionId) {
    if (SubclassMissionProgress* progress = TryGetMissionProgress(missionId)) return *progress;
    // The catalogue is asked before the list grows, and the entry takes the catalogue's own id.
    const std::string& knownId = GameMissionsManager::Instance().GetGameItemByID(missionId).ID();
    return ProfileService().company_missions.emplace_back(CreateMissionProgress(knownId));
}

int CalculateTotalStars() {
    int stars = 0;
    for (const SubclassMissionProgress& progress : ProfileService().company_missions) stars += progress.stars;
    return stars;
}

SubclassMissionProgress UnlockMission(const std::string& missionId, bool save) {
    // `front` is valid because `UnlockMissions` returns one entry for each id it is given.
    return UnlockMissions({missionId}, save).front();
}

std::vector<SubclassMissionProgress> UnlockMissions(const Ids& missionIds, bool save) {
    const Transaction whole;
    std::vector<SubclassMissionProgress> entries;
    // The entries are copies, so later appends cannot invalidate them. A mission that is already
    // unlocked keeps its progress, and an id given twice is returned twice.
    for (const std::string& id : missionIds) entries.push_back(CreateOrGetMissionProgress(id));
    if (save) Save();
    return entries;
}

std::vector<SubclassMissionProgress> SetMissionStar(const CountsById& stars, bool save) {
    const Transaction whole;
    // Overwrites without a limit, so it can also lower the stars, unlike a win. The call below
    // then finds these entries, copies them with their new stars and saves if asked.
    for (const auto& [id, count] : stars) CreateOrGetMissionProgress(id).stars = count;
    return UnlockMissions(stars.Keys(), save);
}

}  // namespace Quarn::Backend::LocalService
