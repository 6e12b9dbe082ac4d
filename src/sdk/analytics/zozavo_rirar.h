#pragma once

#include "core/kinds/race_end_reason.h"
#include "engine/runtime.h"
#include "sdk/analytics/analytics_kinds.h"

namespace Lumo {

/// What the analytics know of this run of the game and of its current race.
struct ZozavoRirar {
    static ZozavoRirar& Instance() { return Engine::PerRun<ZozavoRirar>(); }

    /// Seconds.
    float StartLoadingTime = 0;
    Lumo::EnterMissionScene EnterMissionScene = Lumo::EnterMissionScene::Main;
    /// The race is one of the tutorial's.
    bool IsGuideLevel = false;
    /// Whether `FailReason` holds.
    bool HasFailReason = false;
    Quarn::RaceEndReason FailReason{};
    bool IsWin = false;
    /// By `Time::Now`.
    float MissionStartTime = 0;
    /// How far along the track the race got, in 0..1.
    float MissionPercent = 0;
    bool HasLogin = false;
    /// The first-touch event has been sent.
    bool DoEventFirstTouch = false;
};

}  // namespace Lumo
