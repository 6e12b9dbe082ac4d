/*
 * Merges the five planets' plans into one map, once; a repeated id keeps its first plan.
 */
#include "play/campaign/plan.h"

namespace Testing::CampaignPlans {

const Plans& All() {
    static const Plans all = [] {
        Plans plans;
        for (Plans (*planet)() : {Verdance, Ochra, Gloam, Rime, Vitriol}) plans.merge(planet());
        return plans;
    }();
    return all;
}

}  // namespace Testing::CampaignPlans
