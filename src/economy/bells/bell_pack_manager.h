#pragma once

#include <optional>

#include "core/singletons/mono_singleton.h"
#include "core/time/date_time.h"
namespace Quarn::Backend::LocalService {
enum class ApplyBuyBellsType;
}

namespace Quarn {

/// The bells that pay for the prize wheel, handed out in packs: one free pack a day, then up to `MaxDailyGetTime`
/// packs for rewarded videos (each followed by a countdown on the wheel), and crystal packs at any time.
///
/// The day's counters live in the preferences store, and each pack reaches the disk with its bells in one write. The
/// moment of the last free or video pack is stored as UTC text in one fixed form, whatever the device's language; text
/// that cannot be read counts as no pack at all. A new day begins when the local calendar date of the network clock
/// differs from that of the last pack, and is noticed at the first use and then within a second. The manager keeps its
/// object across scenes from its first use.
class BellPackManager : public Corvane::MonoSingleton<BellPackManager> {
public:
    using ApplyBuyBellsType = Backend::LocalService::ApplyBuyBellsType;

    /// Bells of a free or video pack.
    static constexpr int GetBellReward = 35;
    /// Bells of a crystal pack; its price is the local service's.
    static constexpr int GetBellByCryReward = 30;
    /// Video packs a day.
    static constexpr int MaxDailyGetTime = 3;
    /// Videos needed for one video pack.
    static constexpr int WatchAdCount = 1;
    /// The mission whose completion opens the wheel.
    static constexpr char WHEEL_OPEN_MISSION[] = "l1_m3";

    /// Seconds after a video or free pack during which the wheel counts down.
    static constexpr int kCountDownSeconds = 60;

    static constexpr char kLastTimeKey[] = "XmasBuyLastTime";
    static constexpr char kCountsKey[] = "XmasBuyCounts";
    static constexpr char kWatchAdCountKey[] = "XmasWatchAdCount";

    /// True when no free or video pack has been taken yet, or the last one was on another date.
    bool IsPassDay() const;
    /// Opens the free pack again and clears the day's counts.
    void ResetInfo();

    /// Pays the pack through the local service (crystals first for `Cry`), counts a free or video pack against the
    /// day, gives the bells to the live progress, posts `GetBellPackSuccess`, and with `isShowReward` opens the reward
    /// window.
    void HandleBellReward(bool isShowReward, int count, ApplyBuyBellsType type);

    /// Videos watched towards the next video pack become `count`, or grow by it with `isAdd`.
    void SetWatchCount(int count, bool isAdd);
    bool IsAchieveWatchCount() const;
    /// Today's free pack is still there.
    bool IsBellFree() const;
    /// Video packs are left today.
    bool IsBellOpen() const;
    /// Within `kCountDownSeconds` (inclusive) after the last free or video pack.
    bool IsInCd() const;
    /// Whole seconds since the last free or video pack, 0 when there is none. The wheel shows 60 minus this.
    int GetCountDown() const;

    /// Once that mission is completed.
    static bool IsOpenWheel();

private:
    void Init() override;
    void OnUpdate() override;

    /// The stored moment of the last free or video pack. Unreadable text is dropped from the store, once, so that it
    /// reads as none from then on.
    std::optional<DateTime> LastBuyTime() const;

    float _timeDelta = 0;
};

}  // namespace Quarn
