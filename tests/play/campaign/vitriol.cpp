#include "play/campaign/plan.h"

namespace Testing::CampaignPlans {

// Vitriol, the acid planet: l5_m1 to l5_m8.
Plans Vitriol() {
    return {};
}

}  // namespace Testing::CampaignPlans
