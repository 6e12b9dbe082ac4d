#pragma once

#include <string>
#include <vector>

#include "engine/reactive/subscription.h"
#include "sdk/config/channel_kinds.h"

namespace Testing {

/// What the default channel has sent to the analytics in this run, oldest first, as compact JSON.
struct SdkReports {
    /// Those of the events that have this name: {"eventName":"panel","data":{"scene":"商店"},"level":0}.
    std::vector<std::string> EventsNamed(const std::string& name) const;

    std::vector<std::string> events;
    /// {"cur_player_coin":50}
    std::vector<std::string> properties;
    Engine::Subscription listening;
};

/// Real seconds within which a video of the default channel has answered.
inline constexpr double kVideoSeconds = 2.1;

/// Wires the SDK as the game does; call it in each run before the facade's first use. Counting videos and reporting
/// missions also need `Quarn::WireData`.
///
/// On the default channel a video succeeds after `kVideoSeconds`, or does as `Settings::Override("dovik.video", ...)`
/// says: "Unavailable" or "Failing". On `Test` it succeeds at once.
SdkReports& StartSdk(Lumo::AppChannel channel = Lumo::AppChannel::Dovik);

}  // namespace Testing
