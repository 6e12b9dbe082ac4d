/*
 * Hands out bell packs and keeps the day's allowance for them in the preferences store. Init and a
 * check in OnUpdate compare the date of the last counted pack with today's and clear the counters
 * when they differ. HandleBellReward grants a pack, moves the counters and stamps the moment. The
 * query methods read the store afresh on each call, so a change there takes effect at once.
 */
#include "economy/bells/bell_pack_manager.h"

#include <chrono>

#include "core/events/event_center.h"
#include "core/time/ntp.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/reward_windows/reward_window_config.h"
#include "data/rewards/composite_resource.h"
#include "data/service/local_service.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "ui/windows/ui_manager.h"

namespace Quarn {

using namespace std::chrono;
using Corvane::Event::EventCenter;
using Corvane::Event::EventID;
using Engine::Preferences::GetInt;
using Engine::Preferences::SetInt;

namespace {

/// The local calendar day that a moment falls on.
days LocalDate(DateTime moment) {
    // The offset is the one in force at that moment, so a date from before a clock change keeps
    // its own. With an offset of two hours, 23:30 UTC on 1 May becomes 01:30 and counts as 2 May.
    return floor<days>(moment + Engine::Time::ZoneOffsetAt(moment)).time_since_epoch();
}

}  // namespace

void BellPackManager::Init() {
    Owner().KeepAcrossScenes();
    if (IsPassDay()) ResetInfo();
}

void BellPackManager::OnUpdate() {
    // Gathers frame time so that the store is read and its text parsed about once a second instead
    // of on every frame.
    _timeDelta += Engine::Time::Delta();
    if (_timeDelta < 1) return;
    _timeDelta = 0;
    if (!IsPassDay()) return;
    ResetInfo();
    EventCenter::Instance().Notice(EventID::WheelUpdate);
}

std::optional<DateTime> BellPackManager::LastBuyTime() const {
    const std::string text = Engine::Preferences::GetString(kLastTimeKey);
    if (text.empty()) return std::nullopt;
    if (auto time = ParseDateTime(text)) return time;
    Engine::Log::Warning(std::string("Bells: the time of the last pack cannot be read and is dropped: ") + text);
    // Without the deletion the check in OnUpdate would log the same warning every second.
    Engine::Preferences::Delete(kLastTimeKey);
    Engine::Preferences::Flush();
    return std::nullopt;
}

bool BellPackManager::IsPassDay() const {
    const auto last = LastBuyTime();
    return !last || LocalDate(*last) != LocalDate(NTP::Instance().Now());
}

// The stored moment stays untouched, so IsPassDay keeps answering true until a free or video pack
// stamps today's date.
void BellPackManager::ResetInfo() {
    const Engine::Preferences::FlushScope oneFlush;
    BoolPlayerPref::Set(BoolPrefKey::BellsPackFree, false, true);
    SetInt(kCountsKey, 0);
    SetInt(kWatchAdCountKey, 0);
    Engine::Preferences::Flush();
}

void BellPackManager::HandleBellReward(bool isShowReward, int count, ApplyBuyBellsType type) {
    const DateTime now = NTP::Instance().Now();
    // The bells and the day's count of packs reach the disk together, or a crash between them would hand out one more
    // video pack than the day allows.
    const auto answer = [&] {
        const Backend::LocalService::Transaction onePack;
        auto granted = Backend::LocalService::ProfileGetXmasBellReward(count, type);
        if (type != ApplyBuyBellsType::Cry) {
            // The stored mark, not `type`, tells the free pack from a video pack. On a fresh day
            // the first pack other than `Cry` sets the mark, and the next three raise the count to
            // 3, where IsBellOpen turns false.
            if (IsBellFree()) {
                BoolPlayerPref::Set(BoolPrefKey::BellsPackFree, true, true);
            } else {
                SetInt(kCountsKey, GetInt(kCountsKey) + 1);
            }
            Engine::Preferences::SetString(kLastTimeKey, FormatDateTime(now));
            Engine::Preferences::Flush();
        }
        return granted;
    }();
    Data::CoreData::BasicUserProgress().ApplyProfileAndResponseReward(answer, true);

    auto config = std::make_shared<UI::RewardWindowConfig>();
    UI::RewardWindowConfig::Bundles bundles;
    if (!answer.Rewards().empty()) bundles.push_back(Data::CompositeResource::Parse(answer.Rewards().front()));
    config->SetChestsData(std::move(bundles), ChestType::AsIs, false);

    EventCenter::Instance().Notice(EventID::GetBellPackSuccess);
    if (!isShowReward) return;
    // Only the menus have windows.
    if (const auto ui = UI::UIManager::Find()) ui->OpenWindow(UI::UiWindows::RewardWindow, config, false, true);
}

void BellPackManager::SetWatchCount(int count, bool isAdd) {
    SetInt(kWatchAdCountKey, isAdd ? GetInt(kWatchAdCountKey) + count : count);
}

bool BellPackManager::IsAchieveWatchCount() const {
    return GetInt(kWatchAdCountKey) >= WatchAdCount;
}

bool BellPackManager::IsBellFree() const {
    // The preference is true once the pack has been taken, hence the negation.
    return !BoolPlayerPref::Get(BoolPrefKey::BellsPackFree);
}

bool BellPackManager::IsBellOpen() const {
    return GetInt(kCountsKey) < MaxDailyGetTime;
}

bool BellPackManager::IsInCd() const {
    const auto last = LastBuyTime();
    if (!last) return false;
    const auto elapsed = NTP::Instance().Now() - *last;
    // A clock that was set back gives a negative span, which counts as no countdown. At 60 seconds
    // the countdown still holds, at 61 it is over.
    return elapsed >= TimeSpan::zero() && elapsed <= seconds(kCountDownSeconds);
}

int BellPackManager::GetCountDown() const {
    const auto last = LastBuyTime();
    if (!last) return 0;
    // Not clamped: 90 seconds after a pack this is 90, so it only makes sense as a countdown while
    // IsInCd holds.
    return static_cast<int>(duration_cast<seconds>(NTP::Instance().Now() - *last).count());
}

bool BellPackManager::IsOpenWheel() {
    const auto mission = Data::CoreData::BasicUserProgress().CompanyMissions().Value().ValueOr(WHEEL_OPEN_MISSION);
    return mission && mission->IsCompleted;
}

}  // namespace Quarn
