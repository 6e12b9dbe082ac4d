/*
 * Copies plain values of the player's progress into its own fields and gives access to the live
 * profile and progress. `Init` keeps the owner across scenes, then runs the first `Load`; a later
 * `Load` overwrites the same fields.
 */
#include "debug/mirror/data_monitor.h"

#include "data/progress/core_data.h"
#include "data/service/local_service.h"

void DataMonitor::Init() {
    Owner().KeepAcrossScenes();
    Load();
}

Quarn::Backend::Profile& DataMonitor::ServiceProfile() {
    return Quarn::Backend::LocalService::ProfileService();
}

const DataMonitor::Progress& DataMonitor::UserProgress() {
    return Quarn::Data::CoreData::BasicUserProgress();
}

void DataMonitor::Load() {
    const Progress& progress = UserProgress();
    UserID = progress.UserID();
    SessionIndex = progress.SessionIndex();
    ADCounter = progress.ADCounter();
    // `Value()` takes the current value out of the observable, so the field does not follow later
    // changes.
    TtlStars = progress.TtlStars().Value();
    PlayerName = progress.PlayerName().Value();
    ActiveCompanyMissionID = progress.ActiveCompanyMissionID().Value();
    ServerGMTTime = progress.ServerGMTTime();
    DeltaTime = progress.DeltaTime();
    HasFirstMissionOnly = progress.HasFirstMissionOnly();
}
