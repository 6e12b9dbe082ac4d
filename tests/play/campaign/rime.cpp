#include "play/campaign/plan.h"

namespace Testing::CampaignPlans {

// Rime, the ice planet: l4_m1 to l4_m8.
Plans Rime() {
    return {};
}

}  // namespace Testing::CampaignPlans
