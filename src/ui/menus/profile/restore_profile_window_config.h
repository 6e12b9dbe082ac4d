#pragma once

#include <string>
#include <vector>

#include "data/profile/reward.h"
#include "ui/windows/window_configs.h"

/// A profile that the player may take back: whose it is, and what it holds.
struct RestoreProfileWindowConfig : Quarn::UI::BaseWindowConfig {
    std::string ID;
    int ttl_stars = 0;
    int ttl_mission_count = 0;
    int ttl_rover_parts_count = 0;
    std::vector<Quarn::Backend::SubclassCurrency> wallet;
};
