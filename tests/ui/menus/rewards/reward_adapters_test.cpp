/*
 * Checks the plain data side of chest rewards without any window: which crate an id maps to, and
 * that a star pass adds nothing to the reward list.
 */
#include "data/reward_windows/reward_adapters.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;

TEST(RewardAdaptersTest, EachChestAndPackIdGivesItsCrateAndAnyOtherTheMediumOne) {
    // Ids are matched whole and with their letter case, so "Chest_Small" falls through to the
    // medium crate just as the empty id does, while "chest_small" gives the small one.
    const std::pair<const char*, ChestType> cases[] = {
        {"chest_small", ChestType::Small},
        {"part_pack_basic", ChestType::Small},
        {"part_pack_free", ChestType::Small},
        {"chest_middle", ChestType::Medium},
        {"chest_large", ChestType::Big},
        {"part_pack_ice", ChestType::Big},
        {"part_pack_sand", ChestType::Big},
        {"part_pack_cave", ChestType::Big},
        {"chest_parts", ChestType::LocationCardPack},
        {"chest_parts_2", ChestType::LocationCardPack},
        {"asis", ChestType::AsIs},
        {"part_pack_starter", ChestType::AsIs},
        {"part_pack_speed", ChestType::AsIs},
        {"Chest_Small", ChestType::Medium},
        {"", ChestType::Medium},
    };
    for (const auto& [id, type] : cases) EXPECT_EQ(ChestRewardUIAdapter::GetTypeFromID(id), type) << id;
}

TEST(RewardAdaptersTest, TheStarPassIsNoItemOfTheList) {
    ChestRewardUIAdapter chest;
    EXPECT_TRUE(chest.GetAllRewards(false).empty());
    // Tried again with the pass activated and the other argument, so neither can bring it into the
    // list.
    chest.StarPass.Activated = true;
    EXPECT_TRUE(chest.GetAllRewards(true).empty());
}

}  // namespace
}  // namespace Testing
