#pragma once

#include <vector>

#include "data/profile/reward.h"

/// What the local service answers, in the shape of a game server's replies. The profile is the live record itself.
namespace Quarn::Backend {

struct Profile;

struct ProfileRequest {
    const Backend::Profile* Profile = nullptr;
};

struct ProfileAndReward {
    const Profile* profile = nullptr;
    /// As they were stored, after full parts turned cards into coins.
    std::vector<Reward> rewards;
};

struct ProfileAndRewardResponse {
    ProfileAndReward profileAndRewardResponse;

    const Profile& StoredProfile() const { return *profileAndRewardResponse.profile; }
    const std::vector<Reward>& Rewards() const { return profileAndRewardResponse.rewards; }
};

}  // namespace Quarn::Backend
