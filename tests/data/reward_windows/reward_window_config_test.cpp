/*
 * Checks that the reward window can show how each balance and card bar grew, although it is built
 * after the rewards were given. GiveReward applies each reward to the profile and the live
 * progress, and ToRewardWindowConfig then works back from the final state to the value before each
 * item. The rewards stand in a braced list, which is evaluated from left to right, so they are
 * applied in the order written.
 */
#include "data/reward_windows/reward_window_config.h"

#include <string>
#include <vector>

#include "data/catalogue/rover_parts_manager.h"
#include "data/progress_test.h"
#include "data/rewards/api_extension.h"

using namespace Quarn;
using namespace Quarn::UI;
using namespace Testing;
using enum CurrencyTypes;

namespace {

constexpr char kWheel[] = "part_terra_wheel_basic";

using RewardWindowConfigTest = ProgressTest;

TEST_F(RewardWindowConfigTest, WorksBackToWhatThePlayerHadBeforeEachItem) {
    Progress().SetCurrency({450, COINS});
    // Leaves room for 3 cards. The first reward takes one place, so of the 4 cards in the second 2
    // fit and 2 are turned into coins.
    Progress().SetPartCard(kWheel, Backend::LocalService::GetMaxCardCount(kWheel) - 3);
    const int freeCards = Data::CardsManager::GetFreeCardsHas(kWheel);
    const int compensation =
        Data::RoverPartsManager::Instance().GetCompensationOverParts(RarityType::Common, 2).Price();

    const auto config = APIExtension::ToRewardWindowConfig({
        GiveReward("r_coins 50-c_terra_wheel_basic 1-c_terra_turbine_basic 1"),
        GiveReward("r_coins 100-c_terra_wheel_basic 4-m_l2_m1-ps_pilot_skin_hacked_helm"),
    });
    EXPECT_EQ(config->InitCoinsValue, 450);
    const ChestRewardUIAdapter& chest = config->RewardedChests.at(0);
    ASSERT_EQ(chest.CurrencyRewards.size(), 2u);
    EXPECT_EQ(chest.CurrencyRewards[0].CurrencyData.Price(), 100);
    // 450 at the start and 50 from the first reward.
    EXPECT_EQ(chest.CurrencyRewards[0].ValueBeforeAdding, 500);
    ASSERT_EQ(chest.PartRewards.size(), 3u);
    EXPECT_TRUE(chest.PartRewards[0].IsNew);
    const PartCardUIAdapter& overflowing = chest.PartRewards[2];
    EXPECT_FALSE(overflowing.IsNew);
    EXPECT_EQ(overflowing.AddedValue, 2);
    EXPECT_EQ(overflowing.ExtraValue, 2);
    EXPECT_EQ(overflowing.ValueBeforeAdding, freeCards + 1);
    EXPECT_EQ(overflowing.ExtraCoins.LowerPrice(), 500);
    // The coins for the 2 surplus cards count up from 500, the balance before the second reward's
    // own coins.
    EXPECT_EQ(overflowing.ExtraCoins.Price(), 500 + compensation);

    const std::vector<RewardItem> squashed = chest.GetAllRewards(true);
    ASSERT_EQ(squashed.size(), 5u);
    // Squashing merges the rewards: 50 and 100 coins become one item of 150 that starts at 450,
    // and the wheel's 1 and 2 cards become 3.
    EXPECT_EQ(std::get<CurrencyUIAdapter>(squashed[0]).CurrencyData.Price(), 150);
    EXPECT_EQ(std::get<CurrencyUIAdapter>(squashed[0]).ValueBeforeAdding, 450);
    EXPECT_EQ(std::get<LocationUIAdapter>(squashed[2]).ID, "l2");
    EXPECT_FALSE(std::get<PartCardUIAdapter>(squashed[3]).IsNew);
    EXPECT_EQ(std::get<PartCardUIAdapter>(squashed[4]).AddedValue, 3);
    EXPECT_EQ(std::get<PartCardUIAdapter>(squashed[4]).ValueBeforeAdding, freeCards);
}

TEST_F(RewardWindowConfigTest, CardsThatUnlockAPartFillItsBarFromEmptyLessTheCardThatPaidForIt) {
    const auto config = APIExtension::ToRewardWindowConfig({
        GiveReward("c_terra_turbine_basic 5"),
        GiveReward("c_terra_frame_beam 1"),
        GiveReward("c_terra_frame_beam 3"),
    });
    struct Shown {
        std::string id;
        int added;
        int before;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
    for (const PartCardUIAdapter& cards : config->RewardedChests.at(0).PartRewards) {
        // The last three beam cards are marked new too, although an earlier reward in the same
        // window unlocked the part.
        EXPECT_TRUE(cards.IsNew) << cards.ID;
        shown.push_back({cards.ID, cards.AddedValue, cards.ValueBeforeAdding});
    }
    // Each bar ends where the part's own window starts.
    EXPECT_EQ(Data::CardsManager::GetFreeCardsHas("part_terra_turbine_basic"), 4);
    EXPECT_EQ(Data::CardsManager::GetFreeCardsHas("part_terra_frame_beam"), 3);
    // Of 5 turbine cards one pays for the unlocking and 4 fill the bar. The single beam card is
    // used up entirely, so the next 3 start from 0 again.
    EXPECT_EQ(shown, (std::vector<Shown>{{"part_terra_turbine_basic", 4, 0},
                                         {"part_terra_frame_beam", 0, 0},
                                         {"part_terra_frame_beam", 3, 0}}));
}

}  // namespace
