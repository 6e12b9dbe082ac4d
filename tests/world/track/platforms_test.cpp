/*
 * Checks checkpoints and the finish: who may trigger them, what a checkpoint saves and gives back,
 * and how the platforms look. A test lays a track, starts a race and either drives over a platform
 * or drops a ball of a chosen layer on it. Starting another race then shows what carries over:
 * progress from an active checkpoint is restored until ResetCheckpoint() drops it, and the finish
 * is ready to be won again.
 */
#include "core/presets/layer_presets.h"
#include "data/catalogue/game_location_data_item.h"
#include "data/progress_test.h"
#include "engine/draw/sprite_renderer.h"
#include "rover/parts/roofed_cockpits.h"
#include "world/platforms/checkpoint_lamp.h"
#include "world/platforms/checkpoint_obst.h"
#include "world/platforms/finish_obst.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using namespace Quarn::GameObstacles;
using GameModes::GameModeManager;

class PlatformsTest : public TrackTest {
protected:
    static CheckpointObst& Checkpoint() { return *Objects().CheckpointsList[0]; }
    /// "1" for each lit lamp.
    static std::string Lamps() {
        std::string lamps;
        for (const auto* lamp : Checkpoint().Owner().GetAllInChildren<CheckpointLamp>()) {
            // A lamp counts as lit when its `lamp_on` picture is more than half opaque, so one in
            // mid-fade still gives a clear answer.
            lamps += lamp->Owner().Find("lamp_on")->Get<SpriteRenderer>()->Tint().a > 0.5f ? '1' : '0';
        }
        return lamps;
    }
    void Touch(const Object& platform, int layer) {
        // The ball starts up and to the right of the platform's origin, and its layer is set
        // before the first frame.
        Object& ball = AddBall(Vec2(platform.Position()) + Vec2(1, 3), {0, 0}).Owner();
        ball.SetLayer(layer);
        RunFrames(2);
        ball.DestroyNow();
    }
};

TEST_F(PlatformsTest, ARaceContinuesFromTheCheckpointWithWhatTheRoverHadThere) {
    LayFlat(R"({"kind": "checkpoint", "x": 90}, {"kind": "coins", "x": 8, "count": 3}, {"kind": "checkpoint", "x": 30},
               {"kind": "coins", "x": 40, "count": 2})");
    Race();
    EXPECT_EQ(Track().GetCheckpointRespawnPosition(), Vec2(0));
    int reached = 0;
    const auto watching = Track().OnCheckpointReached.Subscribe([&] { ++reached; });
    // Damage done before the checkpoint, so that the save has something to carry over besides
    // energy and coins.
    Part("rear").BringDamageToPart(3);
    DriveTo(50);
    // A copy, so the later races cannot change the values compared with it.
    const auto saved = Track().CPSaveData();
    EXPECT_EQ(reached, 1);
    // The checkpoint at 30 has number 0 although it is listed after the one at 90.
    EXPECT_EQ(Track().LastCheckpointID(), 0);
    EXPECT_EQ(Track().GetCheckpointRespawnPosition(), Vec2(35, 0));
    // The drive from 30 to 50 used more energy, so the save must be from the checkpoint and not
    // from now.
    EXPECT_GT(saved.Energy, BlackBox().RealEnergy.Value());
    EXPECT_EQ(Track().GetCollectedCurrency(CurrencyTypes::COINS), 5);

    Race();
    EXPECT_NEAR(Position().x, 30, 0.1f);
    EXPECT_NEAR(BlackBox().RealEnergy.Value(), saved.Energy, saved.Energy / 100);
    EXPECT_EQ(Part("rear").Health().Value(), Part("rear").MaxHealth() - 3);
    // The two coins after it are laid out again, and owed only once they are picked up once more.
    EXPECT_EQ(Track().GetCollectedCurrency(CurrencyTypes::COINS), 3);
    DriveTo(50);
    // Driving on from a checkpoint already reached does not announce it a second time.
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(Track().GetCollectedCurrency(CurrencyTypes::COINS), 5);
    // Three coins from before the checkpoint and two after it. Those two were picked up twice but
    // are owed once, and asking clears the debt, so the next call gives 0.
    EXPECT_EQ(Track().GetPendingCurrencyAndReset(CurrencyTypes::COINS), 5);
    EXPECT_EQ(Track().GetPendingCurrencyAndReset(CurrencyTypes::COINS), 0);

    Track().ResetCheckpoint();
    Race();
    RunFor(1);
    EXPECT_TRUE(Checkpoint().IsActive());
    EXPECT_EQ(Lamps(), "0000");
}

TEST_F(PlatformsTest, AnAcidRoofBrokenBeforeTheCheckpointIsBrokenAfterIt) {
    OwnPart("part_acid_cockpit");
    const Construction acid = BasicRoverWith({{"cockpit", "part_acid_cockpit", {0, -1.5f}}});
    // Looks the cockpit up on each call, so after another Race() it asks the rover that is driving
    // then.
    const auto roof = [] { return Part<Physics::RoofedCockpit>("cockpit").RoofBroken(); };
    LayFlat(R"({"kind": "checkpoint", "x": 30})");
    Race(acid);
    RunFor(1);
    // Taken away before the bare pilot is hit.
    for (const double wait : {0.6, 0.6, 0.2}) {
        Body& stone = AddBall(Position() + Vec2(0, 1.35f), {0, -4}, 1);
        RunFor(wait);
        stone.Owner().DestroyNow();
    }
    // The rest only means something if the stones did break the roof.
    ASSERT_TRUE(roof());
    DriveTo(32);
    ASSERT_TRUE(Track().HasActiveCheckpoint());
    // The flag covers the acid roof as well, whatever its name says.
    EXPECT_TRUE(Track().CPSaveData().IceCockpitRoofBroken);

    Race(acid);
    EXPECT_TRUE(roof());
    // Without a checkpoint to restore from, the next rover starts with its roof whole.
    Track().ResetCheckpoint();
    Race(acid);
    EXPECT_FALSE(roof());
}

TEST_F(PlatformsTest, OnlyABodyPartOfARoverThatCanGoOnSavesAndStartsTheLamps) {
    using namespace Presets::LayerPresets;
    LayFlat(R"({"kind": "checkpoint", "x": 30})");
    Race();
    for (const int layer : {RoverPhysicWheels, Hero, DisabledRoverPhysicParts}) Touch(Checkpoint().Owner(), layer);
    // Now the layer is right but the energy is gone, so this touch must not save either.
    BlackBox().RealEnergy.Set(0);
    Touch(Checkpoint().Owner(), RoverPhysicParts);
    EXPECT_FALSE(Track().HasActiveCheckpoint());

    BlackBox().RealEnergy.Set(1);
    Touch(Checkpoint().Owner(), RoverPhysicParts);
    ASSERT_TRUE(Track().HasActiveCheckpoint());
    // Moves the samples away from the moments when the lamps switch, which come every 0.5 s.
    RunFor(0.16);
    // One round is six steps, or 3 s: the lamps come on one by one, all four stay for two steps,
    // and one step is dark. The last two samples show it starting over.
    for (const char* lamps : {"1000", "1100", "1110", "1111", "1111", "0000", "1000", "1100"}) {
        EXPECT_EQ(Lamps(), lamps);
        RunFor(0.5);
    }

    // A failed race forbids saving by itself, even though the rover still has energy here.
    Game().SetGameState(GameModeManager::FAIL, std::make_shared<GameModes::FailStateContext>(RaceEndReason{}));
    EXPECT_FALSE(CheckpointObst::IsSaveAllowed());
}

TEST_F(PlatformsTest, TheFinishWinsOnceAndGoesDarkForTheNextRace) {
    Lay(R"({"planet": "terra", "finish": 30, "terrain": [{"ground": "grass", "path": "0 0, 1 0"}]})");
    Race();
    const Object& finish = *Objects().Finish;
    // Both references are used again after the second Race(), so the test relies on the finish
    // being kept between races.
    const Material& banner = finish.Find("finish_checker")->Get<SpriteRenderer>()->GetMaterial();
    Touch(finish, Presets::LayerPresets::RoverPhysicWheels);
    EXPECT_EQ(Game().State(), GameModeManager::GAME_RUNING);
    Touch(finish, Presets::LayerPresets::RoverPhysicParts);
    EXPECT_EQ(Game().State(), GameModeManager::FINISH);
    EXPECT_FALSE(finish.Get<FinishObst>()->IsActive());
    RunFor(0.6);
    EXPECT_GT(banner.GetFloat("_Activity"), 0.3f);

    Race();
    // A banner still brightening from the last win would show within this second.
    RunFor(1);
    EXPECT_EQ(banner.GetFloat("_Activity"), 0);
    EXPECT_TRUE(finish.Get<FinishObst>()->IsActive());
}

TEST_F(PlatformsTest, TakeThePlanetsColoursDirtAndDecals) {
    Choose("l2_m1");
    LayFlat(R"({"kind": "checkpoint", "x": 30})");
    const auto& view = Mission().Location->CheckpointView();
    // The planet must be one that dirties the platform alone, or the fence's zero below would
    // prove nothing.
    ASSERT_TRUE(view.PlatformOnlyDirt);
    const Object& platform = Checkpoint().Owner();
    const auto& fence = *platform.Find("checkpoint_fence")->Get<SpriteRenderer>();
    const auto& deck = *platform.Find("checkpoint_deck")->Get<SpriteRenderer>();
    EXPECT_EQ(fence.Tint(), view.FenceColor);
    EXPECT_EQ(fence.GetMaterial().GetFloat("_DirtAlpha"), 0);
    EXPECT_EQ(deck.GetMaterial().GetFloat("_DirtAlpha"), view.DirtAlpha);
    EXPECT_TRUE(platform.Find("SandDecal")->IsActive());
    EXPECT_FALSE(platform.Find("IceDecal")->IsActive());
}

}  // namespace
}  // namespace Testing
