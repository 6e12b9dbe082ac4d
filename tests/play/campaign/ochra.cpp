#include "play/campaign/plan.h"

namespace Testing::CampaignPlans {

// Ochra, the sand planet: l2_m1 to l2_m8.
Plans Ochra() {
    return {};
}

}  // namespace Testing::CampaignPlans
