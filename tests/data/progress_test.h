#pragma once

#include <string>
#include <vector>

#include "data/currency/currency_manager.h"
#include "data/data_test.h"
#include "data/ports.h"
#include "data/wiring.h"
#include "sdk/start_sdk.h"

/// A player whose progress can change. The free functions serve any fixture that has called `StartProgress`; each
/// changes the stored profile and the live progress alike.
namespace Testing {

/// Stands in for the ghost's recorder.
struct GhostLog : Quarn::Data::IGhostRecorder {
    void StopRecording(bool keep) override { kept.push_back(keep); }

    /// For each recording that ended, whether it became the ghost.
    std::vector<bool> kept;
};

/// What the progress's operations talk to besides the store.
struct ProgressOutlets {
    SdkReports* reports;
    GhostLog* ghosts;
};

/// Call it in each run. A test that wants the real ghost recorder wires that one afterwards.
inline ProgressOutlets StartProgress() {
    SdkReports& reports = StartSdk();
    Quarn::WireData();
    return {&reports, &Quarn::Data::GhostRecorderPort.Wire<GhostLog>()};
}

inline int Balance(Quarn::CurrencyTypes type) {
    return Quarn::GameCurrency::CurrencyManager::GetCurrency(type).Balance().Value();
}

/// Stores and mirrors a reward such as "r_coins 500-c_ice_nitro 3-m_l2_m1".
inline Quarn::Backend::Reward GiveReward(std::string_view text) {
    using namespace Quarn::Backend;
    Reward reward = LocalService::PaseToRewards(text);
    LocalService::AddRewardToProfile(reward, Reason::unknown, true);
    Quarn::Data::CoreData::BasicUserProgress().ApplyProfileAndResponseReward(
        {{&LocalService::ProfileService(), {reward}}}, true);
    return reward;
}

/// Unlocks the mission and wins it, as the race would. `time` is in hundredths of a second.
inline void WinMission(const std::string& missionId, int time = 6000, int coins = 0) {
    using namespace Quarn;
    Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    progress.UnlockMissions({missionId});
    const GameCurrency::CurrencyItem collected(coins, CurrencyTypes::COINS);
    progress.FinishCompanyMission(missionId, {time}, collected, {200, 0});
    GameCurrency::CurrencyManager::AddCurrency(collected, true);
    GameCurrency::CurrencyManager::SetCurrency({progress.CollectedStars().Value(), CurrencyTypes::STARS}, true);
}

/// Owns the part at that level, at no cost.
inline void OwnPart(const std::string& partId, int level = 0) {
    using namespace Quarn;
    Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    const int storedCoins = Backend::LocalService::CreateOrGetCurrency(CurrencyTypes::COINS).count;
    const int liveCoins = GameCurrency::CurrencyManager::GetCurrency(CurrencyTypes::COINS).BalanceItem().Price();
    progress.UnlockPart({partId});
    while (progress.GetRoverPartProgressByID(partId)->Level.Value() < level) progress.UpgradePart(partId);
    Backend::LocalService::SetCurrency({storedCoins, CurrencyTypes::COINS});
    GameCurrency::CurrencyManager::SetCurrency({liveCoins, CurrencyTypes::COINS}, true);
}

/// A new player, with the publisher's SDK running and a stand-in for the ghost's recorder.
class ProgressTest : public DataTest {
protected:
    void Restart() {
        DataTest::Restart();
        outlets = StartProgress();
    }
    static std::string StoredText() {
        return Engine::Preferences::GetString(Quarn::Backend::LocalService::KEY_SERVICE_PROFILE);
    }

    ProgressOutlets outlets = StartProgress();
};

}  // namespace Testing
