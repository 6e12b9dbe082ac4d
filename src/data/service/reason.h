#pragma once

#include "engine/base/enum_names.h"

namespace Quarn::Backend {

/// Why a balance changed, for the analytics.
NAMED_ENUM(Reason, unknown, daily_offer_cost, daily_offer_reward, upgrade_part_cost, open_chest_cost, open_chest_reward,
           exchanged_coin_cost, exchanged_coin_reward, mission_reward, seemed_part, star_normal_reward,
           star_pass_reward, active_star_pass, open_extra_part_prop, ad_offer_reward, agenda_reward, agenda_gift,
           iap_reward, ad_double_reward, sport_pack_reward, sport_pack_cost, record_share, first_pack_reward,
           new_people_pack_reward, custom_gift_reward, proto_pack_reward, crystal_refuel_energy_cost,
           wheel_reward_by_bell, wheel_reward_by_crystal, wheel_reward, bell_pack_reward_free, bell_pack_reward_ad,
           bell_pack_reward_crystal);

}  // namespace Quarn::Backend
