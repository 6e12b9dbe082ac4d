/*
 * Checks how a rover's energy and repair points are held, spent, refilled and shown. The energy
 * tests build rovers with different batteries, then spend, break or refuel and compare the rover's
 * totals, its end cause and the segments on the batteries. The repair tests first drain the kits
 * to known stores, then damage parts and count what the kits paid. The parts are looked up by id
 * on the rover built last, so a new build changes what the helpers read.
 */
#include <algorithm>
#include <array>

#include "data/game_state/game_mode_manager.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "rover/parts/batteries.h"
#include "rover/parts/battery_view.h"
#include "rover/parts/repair_kit.h"
#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using namespace testing;
using Quarn::GameModes::GameModeManager;
using EnergyTest = RoverTest;

TEST_F(EnergyTest, KeepsItsShareWhicheverBatteryIsLost) {
    for (const auto& [first, last] : {std::pair{"battery", "spare"}, {"spare", "battery"}}) {
        auto& rover = Build(BasicRoverWith({{"spare", "part_speedpack_battery", {-1.5f, 0}}}));
        // Read before the break, while the battery that will survive still reports what it adds to
        // the rover's maximum.
        const float kept = Part<RoverPartBatterySpecialPhysics>(last).Capacity().Value();
        std::vector<bool> empties;
        // The handler notes each event, so the single true expected below also shows that losing
        // the first battery raised nothing. The subscription is held in a local to keep it
        // listening for this pass of the loop.
        const Subscription watching = rover.OnFuelEmpty.Subscribe([&](bool empty) { empties.push_back(empty); });
        // Half of the joint maximum is spent, so the charge left after the first loss must be half
        // of the smaller maximum: the fraction is kept, not the amount.
        rover.SpendEnergy(rover.MaxEnergy.Value() / 2);
        Break(first);
        EXPECT_EQ(rover.MaxEnergy.Value(), kept);
        EXPECT_FLOAT_EQ(rover.RealEnergy.Value(), kept / 2);

        EXPECT_TRUE(rover.CanRefuel());
        EXPECT_EQ(rover.EndCause(), Quarn::RaceEndCause::Unknown);

        // With no battery left, a refuel has nothing to fill, and the rover runs dry for a cause of its own.
        Break(last);
        rover.Refuel(rover.Owner());
        EXPECT_EQ(rover.RealEnergy.Value(), 0);
        EXPECT_THAT(empties, ElementsAre(true));
        EXPECT_FALSE(rover.CanRefuel());
        EXPECT_EQ(rover.EndCause(), Quarn::RaceEndCause::BatteryLost);
    }
}

// A rover that had already run dry when its battery was smashed off ran dry for want of energy, not for the loss.
TEST_F(EnergyTest, OneThatRanDryBeforeLosingItsBatteryHasNotRunDryForTheLoss) {
    auto& rover = Build(BasicRoverWith({}));
    // The order matters: the charge has to reach zero before the battery breaks, or the end cause
    // would be the loss.
    rover.SpendEnergy(rover.MaxEnergy.Value());
    Break("battery");
    EXPECT_EQ(rover.MaxEnergy.Value(), 0);
    EXPECT_EQ(rover.EndCause(), Quarn::RaceEndCause::Unknown);
}

TEST_F(EnergyTest, TheSpeedBatteryHoldsMoreUnderHardThrottle) {
    LayGround();
    auto& rover = Build(BasicRoverWith({{"battery", "part_speedpack_battery", {1.5f, -1}}}));
    const float plain = rover.MaxEnergy.Value();
    world->gas = true;
    // The gain needs the throttle held for a while: nothing has changed after half a second, and
    // the maximum is a fifth higher by the end of the first full second.
    RunFor(0.5);
    EXPECT_EQ(rover.MaxEnergy.Value(), plain);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(rover.MaxEnergy.Value(), plain * 1.2f);
    // The battery breaks with its gain active and the throttle still held, so this also checks
    // that the gain does not bring back any capacity afterwards.
    Break("battery");
    RunFor(0.5);
    EXPECT_EQ(Part<RoverPartBatterySpecialPhysics>("battery").Capacity().Value(), 0);
    EXPECT_EQ(rover.RealEnergy.Value(), 0);
}

// Each battery shows the rover's whole charge: its segments go dark from the last one down, the one in between dimming
// or blinking, and the first segment is the lowest or leftmost cell.
TEST_F(EnergyTest, EveryBatteryDimsItsSegmentsInOrderAsTheEnergyFalls) {
    LayGround();
    auto& rover = Build(BasicRoverWith({{"spare", "part_speedpack_battery", {-1.5f, 0}},
                                        {"solar", "part_sand_battery_solar", {0, 0}},
                                        {"crystal", "part_cave_battery_crystal", {2.5f, -1.5f}}}));
    RunFrames();
    struct Gauge {
        const char* part;
        std::size_t segments;
        bool blinks;
        bool inARow;
    };
    // The basic battery must stay first, as the half charge check below picks it by index.
    const Gauge gauges[] = {{"battery", 3, true, false},
                            {"solar", 5, true, true},
                            {"spare", 3, false, false},
                            {"crystal", 3, false, false}};
    const auto segments = [&](const Gauge& gauge) { return Part<Quarn::UI::BatteryViewRover>(gauge.part).Segments(); };
    const auto alpha = [](const Quarn::BatterySegmentAnimation* segment) {
        return segment->Owner().Get<SpriteRenderer>()->Tint().a;
    };
    for (const Gauge& gauge : gauges) {
        ASSERT_THAT(Attached(), Contains(gauge.part));
        ASSERT_EQ(segments(gauge).size(), gauge.segments) << gauge.part;
        for (std::size_t i = 1; i < gauge.segments; ++i) {
            // Neighbouring segments must go up along one axis, x for a row and y for a stack,
            // since the fill worked out below depends on a segment's index.
            const Vec3 step =
                segments(gauge)[i]->Owner().LocalPosition() - segments(gauge)[i - 1]->Owner().LocalPosition();
            EXPECT_GT(gauge.inARow ? step.x : step.y, 0) << gauge.part << " " << i;
        }
        for (const Quarn::BatterySegmentAnimation* segment : segments(gauge)) {
            EXPECT_EQ(alpha(segment), 1) << gauge.part;
        }
    }
    Photograph("rover_battery_full", Position() + Vec2(0.5f, 1), 2);

    const float full = rover.MaxEnergy.Value();
    for (const float left : {0.5f, 0.1f, 0.0f}) {
        // Spends just the difference down to the wanted share. From full, the three passes take
        // 0.5, 0.4 and 0.1 of the maximum.
        rover.SpendEnergy(rover.RealEnergy.Value() - full * left);
        RunFrames();
        for (const Gauge& gauge : gauges) {
            const auto shown = segments(gauge);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                // The charge is measured in segments, and a segment's index is taken off it. At
                // half charge three segments hold 1.5, which gives 1, 0.5 and 0; five hold 2.5,
                // which gives 1, 1, 0.5, 0 and 0.
                const float fill =
                    std::clamp(left * static_cast<float>(shown.size()) - static_cast<float>(i), 0.0f, 1.0f);
                // The cast gives null for a segment that dims, which is how the two kinds are told
                // apart.
                const auto* blinking = dynamic_cast<const Quarn::PingPongAnimation*>(shown[i].Get());
                ASSERT_EQ(blinking != nullptr, gauge.blinks) << gauge.part;
                const bool partly = fill > 0 && fill < 1;
                if (blinking) {
                    EXPECT_EQ(blinking->IsBlinking(), partly) << gauge.part << " " << i << " at " << left;
                }
                // The alpha of a blinking segment moves from frame to frame, so it has no fixed
                // value to compare while the segment is partly filled.
                if (!blinking || !partly) {
                    EXPECT_FLOAT_EQ(alpha(shown[i]), fill) << gauge.part << " " << i << " at " << left;
                }
            }
        }
        if (left == 0.5f) {
            // The basic battery's middle bar, half full, fades out and back within a second.
            const auto* middle = segments(gauges[0])[1].Get();
            EXPECT_TRUE(RunUntil([&] { return alpha(middle) < 0.1f; }, 0.6));
            EXPECT_TRUE(RunUntil([&] { return alpha(middle) > 0.9f; }, 0.6));
            Photograph("rover_battery_half_charged", Position() + Vec2(0.5f, 1), 2);
        }
    }
}

TEST_F(EnergyTest, OnlyThePaidRefuelWorksInAPauseAndItsSparksSpreadFromTheCockpit) {
    auto& rover = Build();
    const float full = rover.MaxEnergy.Value();
    rover.SpendEnergy(10);
    // From here on, ordinary spending and refuelling must have no effect. Of the two spends of 10,
    // just the one made before the pause counts.
    GameModeManager::Instance()->SetGameState(GameModeManager::PAUSE);
    rover.SpendEnergy(10);
    rover.Refuel(rover.Owner());
    EXPECT_EQ(rover.RealEnergy.Value(), full - 10);

    auto& sparks = Object::Create("Sparks").Add<ParticleSystem>();
    // The sparks hang on the cargo, away from the cockpit, so they have to start late: still idle
    // 0.5 seconds after the refuel and playing by 0.7, though the game is paused.
    Part("cargo").chargingFXParticle = sparks;
    // The argument is the share of the maximum to end up with. It is not added to the charge that
    // was left.
    rover.RefuelEnergy(0.6f);
    EXPECT_FLOAT_EQ(rover.RealEnergy.Value(), full * 0.6f);
    EXPECT_FALSE(rover.CanRefuel());
    RunFor(0.5);
    EXPECT_FALSE(sparks.IsPlaying());
    RunFor(0.2);
    EXPECT_TRUE(sparks.IsPlaying());
}

// Brings the kits to exact stores, so that the tests can state in whole points what is paid and
// what is left.
class RepairTest : public RoverTest {
protected:
    static constexpr std::array kKits{"kit1", "kit2", "kit3"};

    /// A rover with kits that hold so many points, and two packages. Kits that are not given hold nothing.
    RoverBlackBox& BuildWithKits(std::array<int, kKits.size()> stores) {
        auto& rover = Build(BasicRoverWith({{"kit1", "part_cave_repair_kit", {1.5f, 0}},
                                            {"kit2", "part_cave_repair_kit", {2.5f, -2}},
                                            {"kit3", "part_cave_repair_kit", {2.5f, -1}},
                                            {"cargo2", "pp_crate", {-1.5f, 0}}}));
        // A kit is emptied by mending something, so the front part is given far more health to
        // regain than it has. The kits then pay into it until they hold the wanted stores.
        Part("front").SetMaxHealth(1000);
        for (std::size_t i = 0; i < kKits.size(); ++i) {
            // Draining can only lower a store, so a number above what a fresh kit holds would
            // leave that kit as it is.
            if (Store(kKits[i]) > stores[i])
                Part<RoverPartRepairKitSpecialPhysics>(kKits[i]).Repair(Part("front"), Store(kKits[i]) - stores[i]);
        }
        // Lowering the maximum to the health reached leaves the front with nothing missing, so it
        // takes no part in the repairs under test.
        Part("front").SetMaxHealth(Part("front").Health().Value());
        return rover;
    }
    static int Store(const char* kit) { return Part<RoverPartRepairKitSpecialPhysics>(kit).RemainderHP().Value(); }
    static int Missing(const char* part) { return Part(part).MaxHealth() - Part(part).Health().Value(); }
};

TEST_F(RepairTest, TheKitsPayInProportion) {
    // Kits of 30 and 10 share 25 points as 18.75 and 6.25, paid as 19 and 6, which leaves 11 and
    // 4. A damage of 55 takes all 40 points and leaves 15 unmended. Stores that are not listed are
    // zero.
    const struct {
        std::array<int, 3> stores;
        int damage;
        std::array<int, 3> left;
        int damageLeft;
    } cases[] = {
        {{30, 10}, 25, {11, 4}, 0},
        {{30, 10}, 55, {0, 0}, 15},
        {{1, 1}, 1, {0, 1}, 0},
        {{0, 22}, 13, {0, 9}, 0},
        {{0, 0}, 5, {0, 0}, 5},
        // What the shares leave over comes from the next kit that has any.
        {{0, 1, 1}, 1, {0, 0, 1}, 0},
    };
    for (const auto& c : cases) {
        auto& rover = BuildWithKits(c.stores);
        Part("rear_wheel").BringDamageToPart(static_cast<float>(c.damage));
        rover.Repair(Part("rear_wheel"));
        // The last value ties the rover's own total to the kits: it must equal the sum of what
        // they still hold.
        EXPECT_THAT((std::array{Store("kit1"), Store("kit2"), Store("kit3"), Damage(), rover.RepairPoints.Value()}),
                    ElementsAre(c.left[0], c.left[1], c.left[2], c.damageLeft, c.left[0] + c.left[1] + c.left[2]))
            << c.stores[0] << " " << c.stores[1] << " " << c.stores[2];
    }
}

TEST_F(RepairTest, AtTheFinishEvenALostKitIsSharedAmongThePackages) {
    auto& rover = BuildWithKits({0, 10});
    Break("kit2");
    // The broken kit no longer serves ordinary repairs, yet its 10 points still count in the
    // sharing below.
    EXPECT_FALSE(rover.IsRepairAvailable());
    Part("cargo").BringDamageToPart(20);
    Part("cargo2").BringDamageToPart(20);
    rover.RepairAllEvenly();
    // The first package gets 5, half of 10, and the second gets 2, half of the 5 still there
    // rounded down. That leaves 3 in the kit.
    EXPECT_EQ(Missing("cargo"), 15);
    EXPECT_EQ(Missing("cargo2"), 18);
    EXPECT_EQ(Store("kit2"), 3);

    // With nothing left in any kit, or nothing to mend, nothing happens.
    rover.Repair(Part("rear_wheel"));
    // Uses up the last 3 points directly, taking the cargo from 15 missing to 12, so the next
    // sharing starts with an empty kit.
    Part<RoverPartRepairKitSpecialPhysics>("kit2").Repair(Part("cargo"), 3);
    rover.RepairAllEvenly();
    EXPECT_EQ(Missing("cargo"), 12);
    EXPECT_EQ(Missing("cargo2"), 18);

    // A new rover with a filled kit and no damage covers the other half: the points must stay in
    // the kit.
    BuildWithKits({0, 10}).RepairAllEvenly();
    EXPECT_EQ(Store("kit2"), 10);
}

}  // namespace
}  // namespace Testing
