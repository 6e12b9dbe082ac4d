#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "core/time/ntp.h"
#include "data/prefs/player_prefs.h"
#include "economy/agendas/agendas_manager.h"

/// Helpers for tests of the week's tasks, for any fixture with the shipped data and a player.
namespace Testing::Agendas {

inline Quarn::Agenda::AgendasManager& Manager() {
    return Quarn::Agenda::AgendasManager::Instance();
}

inline double Now() {
    return NTP::Instance().NowTimeStamp();
}

/// Stores a period of these tasks, begun now, for the manager to load at its first use in the run.
inline void StorePeriod(const std::vector<int>& agendas, int giftRow = 5) {
    Quarn::Agenda::AgendaSaveData period;
    period.StartTimeStamp = static_cast<std::int64_t>(Now());
    period.Agendas = agendas;
    period.AdgendaRewardID = giftRow;
    Quarn::StringPlayerPref::Set(Quarn::StringPrefKey::agenda_save_data, period.ToJson(), true);
}

/// What is stored now, or nothing when that cannot be read.
inline std::optional<Quarn::Agenda::AgendaSaveData> StoredPeriod() {
    return Quarn::Agenda::AgendaSaveData::FromJson(
        Quarn::StringPlayerPref::Get(Quarn::StringPrefKey::agenda_save_data));
}

/// The ids of the tasks that each tracker of the race watches.
inline std::vector<int> TrackedIds() {
    std::vector<int> ids;
    for (const auto& tracker : Manager().CurrentMissionAgendas()) ids.push_back(tracker->AgendaID);
    return ids;
}

}  // namespace Testing::Agendas
