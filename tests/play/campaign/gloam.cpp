#include "play/campaign/plan.h"

namespace Testing::CampaignPlans {

// Gloam, the cave planet: l3_m1 to l3_m8.
Plans Gloam() {
    return {};
}

}  // namespace Testing::CampaignPlans
