#pragma once

#include <string>

#include "core/kinds/race_end_cause.h"
#include "core/kinds/race_end_reason.h"
#include "core/time/date_time.h"
#include "data/reward_windows/reward_window_config.h"

namespace Quarn::Data::DataItem {
class GameMissionDataItem;
}

namespace Quarn::UI {

/// The result of a race. What is derived from it reads the current mission and track afresh each time. Outside the
/// campaign, which has no current mission, it reads the mission of `MissionName`.
class RaceStatsWindowConfig : public ChestsRewardWindowConfig {
public:
    /// Throws `std::out_of_range` when the mission is unknown.
    const Data::DataItem::GameMissionDataItem& MissionDataItem() const;
    /// How many coins lie on the track.
    int CoinsAll() const;
    /// 0 for a result of no known mission, for which `IsThreeStars` is false too, and for a race that ended in its own
    /// set-up: its cargo was never driven.
    int PackageDamage() const;

    bool IsWin() const { return EndReason == RaceEndReason::Finish; }
    bool IsAnyCoinsCollected() const { return CoinsRewarded > 0; }
    bool IsThreeStars() const;
    bool IsFirstWin() const { return IsWin() && !WasCompleted; }
    bool IsThreeStarsFirstTime() const { return PrevStarsCount <= 2 && IsThreeStars(); }

    // The three goals, and what each pays.
    bool IsCollectedAllCoinsPassed() const { return CoinsRewarded == CoinsAll(); }
    bool IsFirstWinPassed() const { return IsWin() || WasCompleted; }
    bool IsThreeStarsPassed() const { return PrevStarsCount == 3 || IsThreeStars(); }
    GameCurrency::CurrencyItem IsCollectedAllCoinsReward() const { return {CoinsRewarded, CurrencyTypes::COINS}; }
    GameCurrency::CurrencyItem IsFirstWinPassedReward() const { return {1, CurrencyTypes::KEYCARDS}; }
    GameCurrency::CurrencyItem IsThreeStarsPassedReward() const { return {1, CurrencyTypes::KEYCARDS}; }

    RaceEndReason EndReason{};
    /// What within the reason ended it, where the rover knew.
    RaceEndCause EndCause = RaceEndCause::Unknown;
    std::string MissionName;
    /// Before this race.
    int PrevStarsCount = 0;
    int StarsCount = 0;
    int Mileage = 0;
    TimeSpan RaceTime{};
    int CoinsRewarded = 0;
    bool IsLastMissionOnPlanet = false;
    /// The summed health of the cargo at the end.
    int PackageCondition = 0;
    /// Before this race.
    bool WasCompleted = false;
    /// The rover was refused as it was built, before it could move.
    bool EndedInSetUp = false;
};

}  // namespace Quarn::UI
