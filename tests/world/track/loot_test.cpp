/*
 * Drops balls on coins, energy and boxes to collect them without driving, then follows the
 * pickup's flight, the loot list and the balance on show. The fixture lays one track for all tests
 * and starts the race, so every test begins with the loot untouched. Collecting is recorded at the
 * touch, while the shown balance follows when a coin lands or its flight is cut short.
 */
#include "core/presets/layer_presets.h"
#include "data/currency/currency_manager.h"
#include "engine/draw/camera.h"
#include "engine/ui/ui_rect.h"
#include "world/loot/coin_loot_obst.h"
#include "world/loot/energy_loot_obst.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using namespace Quarn::GameObstacles;
using GameModes::GameModeManager;

class LootTest : public TrackTest {
protected:
    LootTest() {
        // Coins 0 and 1 are the pair at 5 and 8; 2 to 6 are the reversed candy group.
        LayFlat(R"({"kind": "coins", "x": 5, "count": 2, "spacing": 3}, {"kind": "energy", "x": 2},
                   {"kind": "box", "x": 12}, {"kind": "coins", "x": 20, "count": 5, "look": "candy", "reverse": true})");
        Race();
        // The second call raises the balance but leaves the shown one at 0, so Shown() counts the
        // coins that have arrived.
        Wallet().SetBalance(0, true);
        Wallet().SetBalance(10, false);
    }

    static GameCurrency::Currency& Wallet() { return GameCurrency::CurrencyManager::GetCurrency(CurrencyTypes::COINS); }
    static int Shown() { return Wallet().VisualBalanceChangeAsObservable().Value(); }
    static CoinLootObst& Coin(std::size_t index = 0) { return *Objects().CoinsList[index]; }
    // The layer decides what the ball passes for, and it is set before any frame runs. The ball is
    // gone after two frames, so it cannot touch anything later.
    void Touch(const LootObst& loot, int layer = Presets::LayerPresets::RoverPhysicWheels) {
        Object& ball = AddBall(Vec2(loot.Owner().Position()), {0, 0}).Owner();
        ball.SetLayer(layer);
        RunFrames(2);
        ball.DestroyNow();
    }
};

TEST_F(LootTest, OnlyTheRoverCollectsAndOnlyWhileTheRaceRuns) {
    Touch(Coin(), Presets::LayerPresets::BrokenRoverPhysicParts);
    Touch(Coin(1), Presets::LayerPresets::Hero);
    Game().SetGameState(GameModeManager::PAUSE);
    Touch(Coin());
    EXPECT_TRUE(Coin().IsActive());
    // The one entry is from the Hero touch on the second coin. The broken part and the touch
    // during the pause left the first coin alone.
    ASSERT_EQ(Loot().size(), 1);
    EXPECT_EQ(Loot()[0].kind, typeid(CoinLootObst));
    EXPECT_EQ(Track().GetCollectedCurrency(CurrencyTypes::COINS), 1);
}

TEST_F(LootTest, ACoinFliesToItsCounterAndIsBackForTheNextRace) {
    const Vec3 home = Coin().Owner().Position();
    Touch(Coin());
    RunFor(0.3);
    EXPECT_EQ(Shown(), 0);
    RunFor(0.3);
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(Coin().VisualModel->IsActive());
    const Rect slot = RectOf(*counter).WorldBounds();
    const Vec2 landed = Cameras().MainCamera().WorldToScreen(Vec2(Coin().Owner().Position()));
    // The coin lands an eighth of the way into the counter: for a slot from 100 to 180, at 110.
    EXPECT_LT(glm::distance(landed, Vec2(slot.min.x + slot.Width() / 8, slot.Centre().y)), 1);

    // This one is still in the air at the restart.
    Touch(Coin(1));
    Race();
    // The restart pays out the coin in flight at once instead of losing it.
    EXPECT_EQ(Shown(), 2);
    // Time for a flight that was not stopped to carry a coin away from its place again.
    RunFor(1);
    EXPECT_EQ(Coin().Owner().Position(), home);
    EXPECT_EQ(Coin(1).Owner().Position(), home + Vec3(3, 0, 0));
    EXPECT_TRUE(Coin(1).VisualModel->IsActive());
    Touch(Coin());
    // A restart does not empty the list: two coins from the first race and one from this.
    EXPECT_EQ(Loot().size(), 3);
}

TEST_F(LootTest, WithoutACounterACoinCountsButStays) {
    counter->DestroyNow();
    Touch(Coin());
    RunFor(1);
    EXPECT_EQ(Loot().size(), 1);
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(Coin().VisualModel->IsActive());
}

TEST_F(LootTest, CollectedCoinsGoWithTheirTrack) {
    const Ref<CoinLootObst> coin = Coin();
    Touch(*coin);
    Track().SetTrackPrefab(nullptr);
    RunFrames();
    // The reference turns false once the coin is destroyed with its track, yet its flight has been
    // paid out.
    EXPECT_FALSE(coin);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(LootTest, OtherPickupsVanishAndAreBackForTheNextRace) {
    LootObst& energy = *Objects().LootEnergyList[0];
    LootObst& box = *Objects().Owner().GetInChildren<BoxLootObst>();
    Touch(box);
    Touch(energy);
    RunFor(0.44);
    // Energy flies to the rover and not to a counter; by now its model has all but reached it.
    EXPECT_LT(glm::distance(Vec2(energy.VisualModel->Position()), Position()), 0.05f);
    RunFor(0.4);
    EXPECT_FALSE(energy.VisualModel->IsActive() || box.VisualModel->IsActive());
    ASSERT_EQ(Loot().size(), 2);
    EXPECT_EQ(Loot()[0].kind, typeid(BoxLootObst));
    EXPECT_EQ(Loot()[1].kind, typeid(EnergyLootObst));

    Race();
    for (const LootObst* loot : {&energy, &box}) {
        EXPECT_TRUE(loot->VisualModel->IsActive());
        EXPECT_NEAR(loot->VisualModel->Position().x, loot == &box ? 12 : 2, 1e-3f);
        EXPECT_NEAR(loot->VisualModel->WorldScale().x, 1, 1e-3f);
    }
}

TEST_F(LootTest, AReversedGroupStartsJumpingFromItsLastCoin) {
    RunFor(0.46);
    for (std::size_t index = 2; index < 7; ++index) {
        const Object& model = *Coin(index).VisualModel;
        // The jump has spread from coin 6 down to 4, while 2 and 3 still lie at rest, at height 0
        // and not yet turned below 59.9 degrees.
        EXPECT_EQ(model.LocalPosition().y > 1e-3f, index >= 4) << index;
        EXPECT_EQ(model.Angle() < 59.9f, index >= 4) << index;
    }
}

}  // namespace
}  // namespace Testing
