/*
 * Checks the pilot in the seat: how he leans and steers, what ends the race for him, how he is
 * thrown out and what he wears. The fixture lays the ground, builds a rover and lets it settle
 * before a test begins. Tests then set pedals or add bodies near the head and read the failure,
 * the end cause or the pilot's joints and sprites. A test that restarts has to seat the pilot
 * again, as the helpers read the current rover.
 */
#include "core/presets/layer_presets.h"
#include "data/catalogue/skins_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "rover/pilot/pilot_controller.h"
#include "rover/pilot/pilot_skinner.h"
#include "rover/pilot/pilot_template.h"
#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using namespace Presets;
using namespace testing;

class PilotTest : public RoverTest {
protected:
    PilotTest() { Seat(); }
    void Seat() {
        LayGround();
        Build();
        // A second to come to rest, so that angles and head positions taken afterwards are not
        // those of a rover still dropping onto its wheels.
        RunFor(1);
    }
    static PilotController& Pilot() { return *BlackBox().PilotController(); }
    static Vec2 Head() { return Pilot().headRB->Position(); }
};

TEST_F(PilotTest, LeansWithThePedalsAndTurnsTheRudderWhileThereIsEnergy) {
    const float atRest = Pilot().Angle();
    EXPECT_NEAR(atRest, 0, 8);
    world->gas = true;
    RunFor(1.5);
    EXPECT_GT(Pilot().Angle(), atRest + 3);
    EXPECT_LT(Pilot().rudderJoint->MotorSpeed(), 0);
    world->boost = true;
    RunFor(0.2);
    // The gas is still held as well, so this shows that the boost's speed takes the place of the
    // gas's own and is not added to it.
    EXPECT_EQ(Pilot().rudderJoint->MotorSpeed(), -Pilot().rudderTurboSpeed);
    BlackBox().SpendEnergy(1000);
    RunFrames();
    EXPECT_FALSE(Pilot().rudderJoint->IsMotorOn());
}

TEST_F(PilotTest, AHitOnTheHeadFailsTheRaceOnce) {
    AddBall(Head() + Vec2(0, 1), {0, -3});
    RunFor(1);
    EXPECT_EQ(failure, RaceEndReason::PilotDown);
    // The ball may touch the head again within the second, but the sound must have been played
    // just once.
    EXPECT_THAT(world->sounds, Contains(Audio::AudioClipsEnum::PilotHit).Times(1));
}

// A pool that closes over the head is told apart from a pit, for the lessons of the results.
TEST_F(PilotTest, NoRoofHelpsAgainstFluidsAndDeathTriggers) {
    // The sign of the offset decides between failing below and above, while only water gives a
    // cause of its own. The last case puts the head inside an ordinary trigger, which must not end
    // the race.
    const struct {
        int layer;
        float offset;
        std::optional<RaceEndReason> reason;
        RaceEndCause cause;
    } cases[] = {{LayerPresets::Water, -2, RaceEndReason::CriticalAltitudeDown, RaceEndCause::WentUnder},
                 {LayerPresets::DeathTrigger, -2, RaceEndReason::CriticalAltitudeDown, RaceEndCause::Unknown},
                 {LayerPresets::DeathTrigger, 2, RaceEndReason::CriticalAltitudeUp, RaceEndCause::Unknown},
                 {LayerPresets::Default, 0, std::nullopt, RaceEndCause::Unknown}};
    for (const auto& [layer, offset, reason, cause] : cases) {
        SCOPED_TRACE(layer);
        Restart();
        Seat();
        // Stands for the protection of a roof. With collisions ignored, the pilot must still fail
        // in water and in death triggers.
        Pilot().SetPilotIgnoreCollisions(true);
        // The block is 6 high, so an offset of 2 still covers the head: centred 2 below, it
        // reaches from 5 under the head to 1 over it.
        AddBlock(Head() + Vec2(0, offset), {6, 6}, layer).Get<Collider>()->SetTrigger(true);
        RunFrames(3);
        EXPECT_EQ(failure, reason);
        EXPECT_EQ(BlackBox().EndCause(), cause);
    }
}

TEST_F(PilotTest, IsThrownOutInOnePieceWhenTheCockpitBreaks) {
    const float seated = Head().y;
    Break("cockpit");
    RunFor(0.35);
    Photograph("rover_pilot_thrown", Position() + Vec2(0, 1));
    EXPECT_GT(Head().y, seated + 1);
    // The head has risen by more than 1, so a distance under 0.6 to the body shows that the two
    // flew off together.
    EXPECT_LT(glm::distance(Head(), Vec2(Pilot().heroBody->Position())), 0.6f);
}

TEST_F(PilotTest, WearsWhatThePlayerChoosesWithOneDetailToALimb) {
    const Object& head = Pilot().headRB->Owner();
    Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    auto outfit = progress.PilotSkin().Value();
    // Just the helmet is replaced in the outfit, so the head must change while the body keeps the
    // rookie's look.
    outfit[SkinPartClothes::Helm] = "pilot_skin_miner_helm";
    progress.ChangePilotSkin(outfit);
    RunFrames();
    EXPECT_EQ(head.Get<SpriteRenderer>()->GetSprite().Name(), "pilot/miner/head");
    EXPECT_EQ(Pilot().heroBody->Get<SpriteRenderer>()->GetSprite().Name(), "pilot/rookie/hips");

    OrderedMap<std::string, PilotSkinner*> figures;
    for (const auto& [id, skin] : Data::SkinsManager::Instance().GameDataItems()) {
        Pilot().pilotSkinner->ApplySkin(*skin);
        // The skins go on one after another and none is taken off, so details that piled up on the
        // head would soon pass this limit.
        EXPECT_LE(head.GetAllInChildren<SpriteRenderer>().size(), 2u) << id;

        // Drops the last word of the id, so pilot_skin_miner_helm goes to the figure
        // pilot_skin_miner and pieces of one outfit meet on one figure. An id without an
        // underscore is kept whole.
        const std::string family = id.substr(0, id.rfind('_'));
        if (!figures.contains(family)) {
            Object& figure = Object::Create(family);
            // The count is read before the new figure is entered, so the figures stand at x of 0,
            // 1, 2 and on, side by side for the picture.
            figure.SetPosition(Vec2(static_cast<float>(figures.size()), 10));
            AddPilotFigure(figure, PilotPose::Standing, kDefaultSortingLayer, 0);
            figures[family] = figure.Get<PilotSkinner>();
        }
        figures[family]->ApplySkin(*skin);
    }
    Photograph("rover_outfits", {2.5f, 10.2f}, 1.8f);
}

}  // namespace
}  // namespace Testing
