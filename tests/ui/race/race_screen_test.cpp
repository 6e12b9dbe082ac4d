/*
 * Drives the race screen over a rover on a flat track and reads back what the player gets from it:
 * held buttons, texts, colours, scales, positions and captured pixels. Tests that are content with
 * the basic rover begin with StartOnScreen, while those with parts of their own lay the track,
 * build the rover and only then open the screen. Input arrives as keys, presses and taps, and the
 * rover's values are often set straight on its black box, with frames run in between so that the
 * screen can take them up. Where a test needs a certain phase of the race, it sets the game state
 * itself.
 */
#include "ui/race/race_screen_test.h"

#include <numbers>

#include "core/presets/color_presets.h"
#include "core/texts/text_presets.h"
#include "data/game_state/game_mode_manager.h"
#include "engine/draw/display.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/key.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "rover/parts/battery_view.h"
#include "rover/parts/cargo_bomb.h"
#include "rover/parts/nitro.h"
#include "rover/ports.h"
#include "rover/wheels/wheel_component.h"
#include "rover/wheels/wheel_part.h"
#include "support/pixels.h"
#include "ui/kit/kit.h"
#include "ui/race/race/distance_pointer_ui.h"
#include "ui/race/race/progress_view_ui.h"
#include "ui/race/race/race_screen_animation.h"
#include "ui/race/race/rover_control_button.h"
#include "ui/race/race/rpe_health_ui.h"
#include "ui/race/race/speedometer_ui.h"
#include "ui/race/race/touch_input.h"
#include "ui/race/race/ui_race_tooltip.h"
#include "ui/race/windows/restart_proposal_ui.h"
#include "ui/widgets/custom_slider_ui.h"
#include "world/camera/camera_manager.h"

namespace Testing {

using namespace Engine;
using namespace Quarn;
using namespace Quarn::UI;
using enum GameModes::GameModeState;

namespace {

// The three driver buttons at one moment. All are released by default, so a case names only the
// ones it expects to be held, and since the defaulted comparison looks at all three, a button held
// by mistake fails a test just as a missing one does.
struct Held {
    bool throttle = false;
    bool brake = false;
    bool boost = false;

    bool operator==(const Held&) const = default;
};

// Reads the buttons from DriverButtonsPort and not from the widgets, so a comparison covers the
// whole way from the finger or the key to the port.
Held HeldNow() {
    return {DriverButtonsPort->IsThrottlePressed(), DriverButtonsPort->IsBrakePressed(),
            DriverButtonsPort->IsBoostPressed()};
}

// GoogleTest finds this operator by argument-dependent lookup and prints a failed comparison in
// words instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Held& held) {
    return out << "throttle " << held.throttle << ", brake " << held.brake << ", boost " << held.boost;
}

// Changes which controls the rover offers to the screen. Offering adds the Boost flag to those
// already set, while withdrawing writes Gas and Brake outright, so any further flag is lost as
// well. The rover must exist by then, because the value lives on its black box, and callers let
// frames run before they look at the screen.
void OfferBoost(bool isOffered = true) {
    auto& controls = Physics::RoverBlackBox::Instance()->GuiRoverControllers;
    controls.Set(isOffered ? controls.Value() | GUI_ROVER_CONTROLLERS::Boost
                           : GUI_ROVER_CONTROLLERS::Gas | GUI_ROVER_CONTROLLERS::Brake);
}

}  // namespace

// The pedals

TEST_F(RaceScreenTest, EachPedalAndItsKeysHoldOneButtonOfTheRover) {
    StartOnScreen();
    OfferBoost();
    RunFrames();
    const struct {
        const char* pedal;
        std::vector<Key> keys;
        Held held;
    } cases[] = {{"Throttle", {Key::Right, Key::D}, {.throttle = true}},
                 {"Brake", {Key::Left, Key::A}, {.brake = true}},
                 {"Boost", {Key::Space}, {.boost = true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pedal);
        auto& button = Find<RoverControlButton>(std::string("RaceScreen/") + c.pedal);
        int downs = 0;
        int ups = 0;
        // Both subscriptions are declared after the counters that their lambdas refer to, so they
        // are destroyed before those counters.
        const Subscription down = button.OnDownDelegate.Subscribe([&](auto&) { ++downs; });
        const Subscription up = button.OnUpDelegate.Subscribe([&](auto&) { ++ups; });

        Press(std::string("RaceScreen/") + c.pedal);
        RunFrames();
        EXPECT_EQ(HeldNow(), c.held);
        Release();
        RunFrames();
        EXPECT_EQ(HeldNow(), Held{});
        for (const Key key : c.keys) {
            PressKey(key);
            RunFrames();
            EXPECT_EQ(HeldNow(), c.held) << static_cast<int>(key);
            ReleaseKey(key);
            RunFrames();
            EXPECT_EQ(HeldNow(), Held{}) << static_cast<int>(key);
        }
        // The tutorial and the repair window hear the keys as presses of the pedal.
        EXPECT_EQ(downs, 1 + static_cast<int>(c.keys.size()));
        // The throttle gets one press on the screen and two keys, which makes three downs; the
        // boost has a single key and so makes two. Equal numbers of ups show that no press was
        // left without its release.
        EXPECT_EQ(ups, downs);
    }
}

// The race screen is built once, in the language of the start; the name of the boost's key follows a change.
TEST_F(RaceScreenTest, TheBoostKeysNameFollowsAChangeOfLanguage) {
    // The language is loaded by itself, without RebuildInterface, so the screen is not made anew
    // between the change and the check.
    Presets::TextPresets::LoadLanguage("ChineseSimplified");
    StartOnScreen();
    OfferBoost();
    RunFrames();
    EXPECT_EQ(TextOf("RaceScreen/Boost/Pulse/Face/Key"), "空格");
    Screenshot("race_boost_key_after_change");
}

TEST_F(RaceScreenTest, BothHandsHoldThrottleAndBoostTogether) {
    StartOnScreen();
    OfferBoost();
    RunFrames();
    PressKey(Key::D);
    PressKey(Key::Space);
    RunFrames();
    // The outer parentheses are needed: without them the preprocessor would take the comma between
    // the two initialisers as the end of a macro argument.
    EXPECT_EQ(HeldNow(), (Held{.throttle = true, .boost = true}));
    ReleaseKey(Key::D);
    RunFrames();
    // Only D was let go, so the boost must stay held; releasing one key must not clear the buttons
    // of the others.
    EXPECT_EQ(HeldNow(), (Held{.boost = true}));
}

TEST_F(RaceScreenTest, APedalHiddenWhileHeldLetsGoAtFullSize) {
    StartOnScreen();
    OfferBoost();
    RunFrames();
    auto& boost = Find<RoverControlButton>("RaceScreen/Boost");
    Press("RaceScreen/Boost");
    RunFor(0.3);
    ASSERT_TRUE(boost.IsPressed());
    // Shows that the press has shrunk the pedal's graphic, so that the check for full size at the
    // end has something to undo.
    EXPECT_LT(boost.TargetGraphic().Owner().LocalScale().y, 0.9f);

    // The pedal vanishes with the finger still on it, and the test never calls Release. Hiding
    // must therefore do all that a release does: clear the button, clear the port and bring the
    // graphic back to a scale of 1, or the pedal would return held or shrunk.
    OfferBoost(false);
    RunFrames();
    EXPECT_FALSE(boost.Owner().IsActive());
    EXPECT_FALSE(boost.IsPressed());
    EXPECT_FALSE(DriverButtonsPort->IsBoostPressed());
    EXPECT_EQ(boost.TargetGraphic().Owner().LocalScale(), Vec3(1));
}

TEST_F(RaceScreenTest, NoPedalCountsWhileTheScreenIsClosed) {
    StartOnScreen();
    PressKey(Key::D);
    RunFrames();
    // Proves that the key counts while the screen is open. D stays down from here to the end, so
    // the port can read false below only because the closed screen no longer passes the key on.
    ASSERT_TRUE(DriverButtonsPort->IsThrottlePressed());
    Manager().SetScreen(UiScreens::None);
    RunFor(0.5);
    EXPECT_FALSE(DriverButtonsPort->IsThrottlePressed());
}

// The start

TEST_F(RaceScreenTest, TheFirstPedalOfEitherKindStartsTheRace) {
    StartOnScreen();
    OfferBoost();
    // Every key has to start a race by itself, so each pass first goes back to the waiting start.
    // Without that, the second key would find the race already begun by the first and prove
    // nothing.
    for (const Key key : {Key::D, Key::A, Key::Space}) {
        SCOPED_TRACE(static_cast<int>(key));
        // As the race mode does for a continue: the screen closes, the race waits, the screen opens again.
        Manager().SetScreen(UiScreens::None);
        WaitForStart();
        Manager().SetScreen(UiScreens::Race);
        RunFor(1);
        EXPECT_EQ(State(), WAITING_RUN);
        EXPECT_TRUE(Screen().Animation().IsPulsing());

        HoldKey(key, 0.2);
        EXPECT_EQ(State(), RUN_GAME);
        EXPECT_FALSE(Screen().Animation().IsPulsing());
    }
}

TEST_F(RaceScreenTest, TheRaceWaitsForAPedalOnAScreenBroughtBackWithoutItsMotion) {
    StartOnScreen();
    // Both calls ask for the change without its motion, so the screen must become ready for the
    // first pedal even when no opening animation runs to its end.
    Screen().Minimize(false);
    Screen().Maximize(false);
    HoldKey(Key::D, 0.2);
    EXPECT_EQ(State(), RUN_GAME);
}

TEST_F(RaceScreenTest, PedalsPulseOnlyWhileTheRaceWaits) {
    StartOnScreen();
    Object& brake = Find("RaceScreen/Brake/Pulse");
    // The pulse swings, and a single look could catch it near its usual size. The test therefore
    // waits up to two seconds for a frame in which the scale is above 1.1.
    EXPECT_TRUE(RunUntil([&] { return brake.LocalScale().x > 1.1f; }, 2));
    // Without a boost on the rover, the boost keeps its size.
    EXPECT_EQ(TouchInput::Find()->UiButtonBoost->Owner().Child(0).LocalScale(), Vec3(1));
    TapKey(Key::D);
    RunFor(0.6);
    // Once the race has started the pulse must end at exactly the usual size, not at whatever
    // scale the swing had reached when the key came.
    EXPECT_FLOAT_EQ(brake.LocalScale().x, 1);
}

// The pause

TEST_F(RaceScreenTest, EveryPauseRemembersTheStateItInterrupted) {
    StartOnScreen();
    TapKey(Key::Escape);
    EXPECT_EQ(State(), PAUSE);
    EXPECT_EQ(RaceScreen::StateBeforePause(), WAITING_RUN);

    // Back to the waiting start, then off; a pause that the screen did not ask for, as when the window loses the focus,
    // must not leave the old state behind, or the race would resume into a start that it cannot finish.
    Game().SetGameState(CONTINUE_GAME);
    Game().SetGameState(WAITING_RUN);
    HoldKey(Key::D, 0.2);
    ASSERT_EQ(State(), RUN_GAME);
    // Moves the race on to a state that no pause has recorded yet, so the value read after the
    // next pause cannot be a leftover.
    Game().SetGameState(GAME_RUNING);
    Game().SetGameState(PAUSE);
    EXPECT_EQ(RaceScreen::StateBeforePause(), GAME_RUNING);

    Game().SetGameState(CONTINUE_GAME);
    Game().SetGameState(GAME_RUNING);
    Tap("RaceScreen/Pause");
    EXPECT_EQ(State(), PAUSE);
    EXPECT_EQ(RaceScreen::StateBeforePause(), GAME_RUNING);

    // A refused pause changes nothing.
    Game().SetGameState(IN_GAME_SCENE);
    // The back button asks for a pause in a state that does not allow one. StateBeforePause must
    // keep GAME_RUNING; if the screen noted the state before it knew that the pause was accepted,
    // IN_GAME_SCENE would stand there instead.
    Screen().OnBackButton();
    EXPECT_EQ(State(), IN_GAME_SCENE);
    EXPECT_EQ(RaceScreen::StateBeforePause(), GAME_RUNING);
}

// The gauges

TEST_F(RaceScreenTest, TheBatteryLightsItsShareOfTheCharge) {
    StartOnScreen();
    auto& battery = Find<BatteryViewUI>("RaceScreen/Battery");
    ASSERT_EQ(battery.Segments().size(), 8u);
    auto& rover = BlackBox();
    const float full = rover.MaxEnergy.Value();
    // Reads every alpha afresh at each call, so the conditions given to RunUntil see the current
    // frame and not a copy from before the wait.
    const auto alphas = [&] {
        std::vector<float> all;
        for (const BatterySegmentAnimation* segment : battery.Segments())
            all.push_back(segment->Owner().Get<Image>()->Alpha());
        return all;
    };

    // 60 % of eight cells: four full, the fifth four fifths full and blinking, the rest dark.
    rover.RealEnergy.Set(full * 0.6f);
    RunFrames();
    // The cast to a reference throws if the fifth segment has another kind of animation, so it is
    // a check in itself. The reference stays good for the second look at the blinking further
    // down.
    const auto& blinking = dynamic_cast<const PingPongAnimation&>(*battery.Segments()[4]);
    EXPECT_TRUE(blinking.IsBlinking());
    for (int i : {0, 1, 2, 3}) EXPECT_EQ(alphas()[i], 1) << i;
    for (int i : {5, 6, 7}) EXPECT_EQ(alphas()[i], 0) << i;
    // It fades out and comes back within its period, 2 × 0.8 s.
    EXPECT_TRUE(RunUntil([&] { return alphas()[4] < 0.1f; }, 0.9));
    EXPECT_TRUE(RunUntil([&] { return alphas()[4] > 0.9f; }, 0.9));
    EXPECT_FALSE(IsVisible("RaceScreen/Battery/Warning"));

    // Half of eight cells is exactly four: the fourth is full and nothing is left for the fifth,
    // which must stop blinking and go dark rather than blink at zero.
    rover.RealEnergy.Set(full * 0.5f);
    RunFrames();
    EXPECT_FALSE(blinking.IsBlinking());
    EXPECT_EQ(alphas()[3], 1);
    EXPECT_EQ(alphas()[4], 0);

    // An empty battery brings up both the warning and the stop colour. A tenth of the charge, 0.8
    // of the first cell, is already enough to take both away again.
    rover.RealEnergy.Set(0);
    RunFrames();
    EXPECT_TRUE(IsVisible("RaceScreen/Battery/Warning"));
    EXPECT_EQ(battery.Owner().Get<Image>()->GetColor(), Kit::kStop);
    rover.RealEnergy.Set(full * 0.1f);
    RunFrames();
    EXPECT_FALSE(IsVisible("RaceScreen/Battery/Warning"));
    EXPECT_NE(battery.Owner().Get<Image>()->GetColor(), Kit::kStop);
}

TEST_F(RaceScreenTest, TheProgressBarAndTheDialFollowTheDrive) {
    StartOnScreen();
    const auto& progress = Find<ProgressViewUI>("RaceScreen/Progress");
    const auto& bar = Find<Kit::Bar>("RaceScreen/Progress/Track");
    const auto& dial = Find<SpeedometerUI>("RaceScreen/Speedometer");
    EXPECT_EQ(TextOf("RaceScreen/Progress/Mileage"), "0 m");
    EXPECT_EQ(TextOf("RaceScreen/Progress/Mission"), "Mission 1");
    EXPECT_EQ(dial.ArrowDegree(), SpeedometerUI::MIN_ARROW_DEGREE);

    PressKey(Key::D);
    float lastDegree = dial.ArrowDegree();
    bool turned = false;
    // Goes frame by frame, because the arrow's largest step has to hold in each one. The limit of
    // 600 frames ends the loop if the rover does not get anywhere, and the ASSERT on the mileage
    // then reports it.
    for (int frame = 0; frame < 600 && BlackBox().RealMileage.Value() < 30; ++frame) {
        RunFrames();
        EXPECT_LE(std::abs(dial.ArrowDegree() - lastDegree), SpeedometerUI::kMaxArrowStep + 1e-3f);
        // The dial's degrees fall as the speed grows, so a smaller value than in the last frame
        // means that the arrow went up.
        turned = turned || dial.ArrowDegree() < lastDegree;
        lastDegree = dial.ArrowDegree();
    }
    // Two wheels turn: the dial reads the faster of them.
    const auto surfaceSpeed = [](const char* wheel) {
        const auto& main = *Part<Physics::RoverPartWheelSpecialPhysics>(wheel).MainWheel().WheelComponent;
        // The circumference times the turns a minute gives the way the rim covers in a minute. A
        // wheel of radius 0.5 at 100 turns comes to 2 × 100 × 0.5 × π, about 314.
        return 2 * main.RealRPM() * main.WheelCollider->Radius() * std::numbers::pi_v<float>;
    };
    const float rear = surfaceSpeed("rear_wheel");
    const float front = surfaceSpeed("front_wheel");
    ASSERT_GT(std::min(rear, front), 0);
    ASSERT_NE(rear, front) << "the two middle values must differ for the choice to show";
    // An even number of wheels has two middle values, and the larger one is taken. With 300 and
    // 310 the result is 310, where a mean of the two would give 305.
    EXPECT_FLOAT_EQ(RaceScreen::MedianWheelSpeed(), std::max(rear, front));
    ReleaseKey(Key::D);
    EXPECT_TRUE(turned);
    // No frame runs between the end of the loop and these checks, so this is still the mileage
    // that the bar and the text were last given.
    const float mileage = BlackBox().RealMileage.Value();
    ASSERT_GE(mileage, 30);
    // The bar holds the share of the way to the finish: 30 units driven towards a finish at 120
    // would give 0.25. The text beside it drops the fraction, so 30.9 reads "30 m".
    EXPECT_NEAR(bar.Value(), mileage / progress.FinishX(), 1e-4f);
    EXPECT_EQ(TextOf("RaceScreen/Progress/Mileage"), std::to_string(static_cast<int>(mileage)) + " m");
    Screenshot("race_screen_driving");
}

TEST_F(RaceScreenTest, TheDialTurnsFiveDegreesAFrameAndReadsMagnitudes) {
    StartOnScreen();
    auto& dial = Find<SpeedometerUI>("RaceScreen/Speedometer");
    auto& arc = Find<Image>("RaceScreen/Speedometer/Acceleration");
    // The screen feeds it from the wheels in each frame, so these run within one frame.
    dial.SetSpeed(-1500);
    // One call turns the arrow by a single step of five degrees, from its rest at 59 to 54. The
    // speed's minus sign does not send it the other way, since the dial reads magnitudes.
    EXPECT_FLOAT_EQ(dial.ArrowDegree(), 54);
    // A hundred steps of five degrees are 500, more than the whole sweep of the dial, so the arrow
    // must have come to its end and stopped there.
    for (int i = 0; i < 100; ++i) dial.SetSpeed(3000);
    EXPECT_FLOAT_EQ(dial.ArrowDegree(), SpeedometerUI::MAX_ARROW_DEGREE);
    dial.SetSpeed(750);
    // Again just one step, now backwards, from the end at -241 to -236, however far away the place
    // for 750 lies.
    EXPECT_FLOAT_EQ(dial.ArrowDegree(), -236);
    // The shadow is an object of its own and has to be turned along with the arrow.
    EXPECT_FLOAT_EQ(Find("RaceScreen/Speedometer/Arrow").LocalAngle(),
                    Find("RaceScreen/Speedometer/ArrowShadow").LocalAngle());

    // The expected fill is 0.15 + 0.7 × the magnitude, which is capped at 1. For -0.5 that is 0.15
    // + 0.35 = 0.5, and 4 gives the same 0.85 as 1 does.
    for (const auto& [acceleration, fill] : {std::pair{0.0f, 0.15f}, {-0.5f, 0.5f}, {1.0f, 0.85f}, {4.0f, 0.85f}}) {
        dial.SetAcceleration(acceleration);
        EXPECT_FLOAT_EQ(arc.FillAmount(), fill) << acceleration;
    }
}

TEST_F(RaceScreenTest, AnExplosionFlashesTheScreenOnce) {
    StartOnScreen();
    CameraManagment::CameraManager::ExplosionFlash().Raise();
    Image& flash = Find<Image>("RaceScreen/ExplosionFlash");
    RunFrames();
    EXPECT_GT(flash.Alpha(), 0.5f);
    RunFor(0.1);
    const float fading = flash.Alpha();
    // A second explosion while the first flash still fades must not start it over. A restart would
    // lift the alpha above the value just read, so a lower one shows that the first flash simply
    // went on.
    CameraManagment::CameraManager::ExplosionFlash().Raise();
    RunFrames();
    EXPECT_LT(flash.Alpha(), fading);
    RunFor(0.2);
    EXPECT_FALSE(IsVisible("RaceScreen/ExplosionFlash"));
}

// What lies ahead

TEST_F(RaceScreenTest, APointerShowsWhatIsCloseAheadButOutOfSight) {
    StartOnScreen(R"({"kind": "energy", "x": 70}, {"kind": "energy", "x": 140})");
    auto& pointer = Find<DistancePointerUI>("RaceScreen/RefuelPointer");
    const auto arrowShown = [&] { return IsVisible("RaceScreen/RefuelPointer/Arrow"); };
    RunFor(0.5);
    ASSERT_TRUE(pointer.IsActive());
    EXPECT_EQ(pointer.Target().x, 70);
    // 70 units ahead is more than the pointer's reach.
    EXPECT_FALSE(arrowShown());

    PressKey(Key::D);
    // The wait ends in the first frame that shows the arrow, so the distances below are those at
    // which it appeared.
    ASSERT_TRUE(RunUntil(arrowShown, 30));
    const float left = 70 - BlackBox().Owner().Position().x;
    EXPECT_LE(BlackBox().CockpitPosition.Value().x, 70);
    // The arrow must not come late: with a reach of 50, for instance, at least 48 units would
    // still have to lie ahead. The reach counts from the cockpit, whereas the number in the label
    // counts from the rover's own position.
    EXPECT_GE(70 - BlackBox().CockpitPosition.Value().x, pointer.MaxDistance - 2.0f);
    EXPECT_EQ(TextOf("RaceScreen/RefuelPointer/Distance"), std::to_string(static_cast<int>(left)) + " m");
    // The arrow stays within its band on the right edge.
    const auto& zone = RectOf(Find("RaceScreen/PointerZone"));
    // The zone's height is in canvas units and the positions are on the screen, so the height is
    // scaled first. At a factor of 1.5 a zone 400 high covers 600 on the screen, and the arrow may
    // stand up to 300 from the middle.
    const float scale = zone.Owner().GetInParents<Canvas>()->ScaleFactor();
    const float y = Find("RaceScreen/RefuelPointer/Arrow").Position().y;
    EXPECT_LE(std::abs(y - zone.Owner().Position().y), zone.Height() * scale / 2);

    // Once the pickup comes into sight the arrow fades away, and once it is passed the pointer aims at the next.
    ASSERT_TRUE(RunUntil([&] { return !pointer.IsTargetNear(); }, 10));
    // Passing the pickup at 70 must not leave the pointer on something behind the rover; it goes
    // on to the one at 140.
    ASSERT_TRUE(RunUntil([&] { return pointer.Target().x == 140; }, 30));
    ReleaseKey(Key::D);
}

// A pickup and a checkpoint close together ahead, at about one height: their arrows stack on the right edge, each
// readable, and stay in their band.
TEST_F(RaceScreenTest, PointersAtOneHeightStackInsteadOfCoveringEachOther) {
    for (const char* up : {"0", "0.5", "1"}) {
        SCOPED_TRACE(std::string("the pickup ") + up + " m up");
        // The height is pasted into the text of the track's objects. For "0.5" the pickup lies at
        // x 50 with up set to 0.5, and the checkpoint follows six units further on.
        StartOnScreen(std::string(R"({"kind": "energy", "x": 50, "up": )") + up +
                      R"(}, {"kind": "checkpoint", "x": 56})");
        const auto shown = [&](const char* pointer) {
            return IsVisible(std::string("RaceScreen/") + pointer + "/Arrow");
        };
        PressKey(Key::D);
        ASSERT_TRUE(RunUntil([&] { return shown("RefuelPointer") && shown("CheckpointPointer"); }, 30));
        ReleaseKey(Key::D);
        RunFor(0.4);
        Screenshot(std::string("race_pointers_stacked_") + up);
        const Rect energy = RectOf(Find("RaceScreen/RefuelPointer/Arrow")).WorldBounds();
        const Rect checkpoint = RectOf(Find("RaceScreen/CheckpointPointer/Arrow")).WorldBounds();
        EXPECT_FALSE(energy.Overlaps(checkpoint))
            << energy.min.y << ".." << energy.max.y << " and " << checkpoint.min.y << ".." << checkpoint.max.y;
        const Rect zone = RectOf(Find("RaceScreen/PointerZone")).WorldBounds();
        // Moving the arrows apart must not push either of them out of the band, so both are held
        // to the zone's bounds, with one unit to spare at each end.
        for (const Rect& arrow : {energy, checkpoint}) {
            EXPECT_GE(arrow.min.y, zone.min.y - 1);
            EXPECT_LE(arrow.max.y, zone.max.y + 1);
        }
    }
}

TEST_F(RaceScreenTest, TheFinishPointerShowsFromTheStart) {
    StartOnScreen();
    EXPECT_TRUE(IsVisible("RaceScreen/FinishPointer/Arrow"));
    // Unlike the pointer to a pickup, this one does not wait for its target to come within reach.
    // Its label drops the fraction of the distance, so 119.8 units read "119 m".
    const float finish = Find<DistancePointerUI>("RaceScreen/FinishPointer").Target().x;
    EXPECT_EQ(TextOf("RaceScreen/FinishPointer/Distance"),
              std::to_string(static_cast<int>(finish - BlackBox().Owner().Position().x)) + " m");
    // A track without energy pickups or checkpoints has no use for the other two.
    EXPECT_FALSE(Find<DistancePointerUI>("RaceScreen/RefuelPointer").IsActive());
    EXPECT_FALSE(Find<DistancePointerUI>("RaceScreen/CheckpointPointer").IsActive());
}

TEST_F(RaceScreenTest, ACheckpointUnrollsItsBannerForAWhile) {
    StartOnScreen(R"({"kind": "checkpoint", "x": 12})");
    EXPECT_FALSE(IsVisible("RaceScreen/CheckpointTooltip"));
    PressKey(Key::D);
    ASSERT_TRUE(RunUntil([&] { return IsVisible("RaceScreen/CheckpointTooltip"); }, 20));
    ReleaseKey(Key::D);
    EXPECT_EQ(TextOf("RaceScreen/CheckpointTooltip/Header"), "Checkpoint");
    RunFor(1.5);
    Object& background = Find("RaceScreen/CheckpointTooltip/Background");
    EXPECT_FLOAT_EQ(background.LocalScale().x, 1);

    // Shown again while it shows, it starts over from its first look.
    Find<UiRaceTooltip>("RaceScreen/CheckpointTooltip").Show(true);
    RunFrames();
    // The banner had reached its full width before, so less than half of it after one frame shows
    // that it began again instead of carrying on.
    EXPECT_LT(background.LocalScale().x, 0.5f);
    // Unrolled, written and held for two seconds, then rolled up.
    RunFor(2.6);
    // Counted from the second Show, the banner is still up after 2.6 s and gone by 3.2 s. The
    // first showing began at least 1.5 s earlier and would have ended before this check, so the
    // time must have been set back too.
    EXPECT_TRUE(IsVisible("RaceScreen/CheckpointTooltip"));
    RunFor(0.6);
    EXPECT_FALSE(IsVisible("RaceScreen/CheckpointTooltip"));
}

// The banner is a solid ribbon: over the sky it reads as itself while it unrolls, never as a faint grey box.
TEST_F(RaceScreenTest, TheCheckpointBannerHidesTheSkyBehindIt) {
    StartOnScreen(R"({"kind": "checkpoint", "x": 12})");
    PressKey(Key::D);
    ASSERT_TRUE(RunUntil([&] { return IsVisible("RaceScreen/CheckpointTooltip"); }, 20));
    ReleaseKey(Key::D);
    RunFor(1);
    // The bounds and the picture are taken with no frame between them, so the points worked out
    // from the one fit the other.
    const Rect band = Find<UiRect>("RaceScreen/CheckpointTooltip/Background").WorldBounds();
    const Picture shown = Display::Capture();
    Screenshot("race_screen_checkpoint_banner");
    // Beside the header, half-way down, where the ribbon's panel blue is between its top and bottom shades.
    constexpr Color kPanelMiddle{0x2c / 255.0f, 0x39 / 255.0f, 0x5d / 255.0f, 1};
    for (const float share : {0.1f, 0.14f, 0.86f, 0.9f}) {
        // The shares run along the banner's width: on a band 500 wide that starts at 400, 0.1 is
        // the pixel at 450 and 0.9 the one at 850. Two points at each end keep clear of the header
        // in the middle.
        const Pixels point{Vec2(band.min.x + band.Width() * share, band.Centre().y)};
        EXPECT_THAT(shown.At(point), Testing::LooksLike(kPanelMiddle, 0.06f)) << share;
    }
}

// The finish flag stands on a plate of its own, whatever part of the world lies behind it at any shape of screen.
TEST_F(RaceScreenTest, TheFinishFlagStandsOnItsOwnPlate) {
    StartOnScreen();
    constexpr Color kPlateGround = Color::Hex(0x232d4d);
    const struct {
        int width;
        int height;
    } screens[] = {{1024, 768}, {1280, 720}, {2520, 1080}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        Resize(screen.width, screen.height);
        // Lets the new size reach the layout before the plate is measured and the picture taken,
        // so that both show the same arrangement.
        RunFrames(2);
        const Rect plate = Find<UiRect>("RaceScreen/Controls/Progress/FinishPlate").WorldBounds();
        const Picture shown = Display::Capture();
        // Left, right, above and below the flag, inside the plate's rim; in shares of the plate's side.
        for (const Vec2& share : {Vec2(-0.3f, 0), Vec2(0.3f, 0), Vec2(0, 0.31f), Vec2(0, -0.31f)}) {
            // An offset from the centre in shares of the plate: on one 60 wide, -0.3 lies 18 to
            // the left of the middle and so 12 inside the edge.
            const Pixels point{plate.Centre() + share * plate.Size()};
            EXPECT_THAT(shown.At(point), Testing::LooksLike(kPlateGround, 0.06f)) << share.x << ", " << share.y;
        }
    }
}

// Health and repairs

class RaceScreenRepairTest : public RaceScreenTest {
protected:
    /// The basic rover with a repair kit, before the screen opens.
    void StartWithKit(const std::string& objects = "") {
        // The steps of StartOnScreen with Build put in after Race. StartOnScreen itself will not
        // do, since it opens the screen before a test can add the kit.
        LayFlat(objects);
        Race();
        Build(BasicRoverWith({{"kit", "part_cave_repair_kit", {1.5f, 0}}}));
        WaitForStart();
        Manager().SetScreen(UiScreens::Race);
        RunFor(0.6);
    }
};

TEST_F(RaceScreenRepairTest, APackageCountsItsLossPointByPoint) {
    StartWithKit();
    auto& bar = Find<RPEHealthUI>("RaceScreen/Cargo/Package");
    auto& cargo = Part("cargo");
    const int full = cargo.MaxHealth();
    ASSERT_GT(full, 10);
    EXPECT_EQ(TextOf("RaceScreen/Cargo/Package/Number"), std::to_string(full));

    cargo.BringDamageToPart(7);
    ASSERT_EQ(cargo.Health().Value(), full - 7);
    // 0.2 s a point, one pulse each.
    int pulses = 0;
    bool wasLarge = false;
    std::vector<int> shown;
    // Seven points at 0.2 s each take 1.4 s, so 1.6 s sees them all through. The sample a third of
    // the way in, after about 0.53 s, falls when only two or three points have gone and must lie
    // strictly between the two healths.
    for (double t = 0; t < 1.6; t += 0.02) {
        RunFor(0.02);
        const float scale = bar.HealthText().Owner().LocalScale().x;
        // A pulse can stay large over several samples. It is counted only on the one where the
        // scale rises past 1.4, and wasLarge keeps the following ones from counting it again.
        if (scale > 1.4f && !wasLarge) ++pulses;
        wasLarge = scale > 1.4f;
        shown.push_back(bar.ShownValue());
    }
    EXPECT_EQ(pulses, 7);
    EXPECT_GT(shown[shown.size() / 3], full - 7);
    EXPECT_LT(shown[shown.size() / 3], full);
    EXPECT_EQ(shown.back(), full - 7);
    // With std::greater, sorted means that the number never rises, so a count that jumps back up
    // even once fails here. Equal neighbours are fine, as each number is shown for several
    // samples.
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater<>()));

    // Mended to full, it says so in words; the next loss counts down from the full health.
    BlackBox().Repair(cargo);
    RunFor(2);
    EXPECT_EQ(TextOf("RaceScreen/Cargo/Package/Number"), "MAX");
    cargo.BringDamageToPart(2);
    // Two points take 0.4 s. After 0.2 s the count must have left the full health without falling
    // below its goal, and after 0.5 s it must have arrived.
    RunFor(0.2);
    EXPECT_GE(bar.ShownValue(), full - 2);
    EXPECT_LT(bar.ShownValue(), full);
    RunFor(0.3);
    EXPECT_EQ(bar.ShownValue(), full - 2);
}

TEST_F(RaceScreenRepairTest, APackageTurnsRedWhenItIsNearlyGone) {
    StartWithKit();
    auto& bar = Find<RPEHealthUI>("RaceScreen/Cargo/Package");
    auto& cargo = Part("cargo");
    const float full = static_cast<float>(cargo.MaxHealth());
    // The cases go from more health to less, because each pass only takes away what the one before
    // has left. With a full health of 50 the goals are 25, 20 and 10, so the damage comes to 25,
    // then 5, then 10.
    const struct {
        float fraction;
        bool isWarned, isCriticalBar;
    } cases[] = {{0.5f, false, false}, {0.4f, true, false}, {0.2f, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        const int health = static_cast<int>(std::lround(full * c.fraction));
        cargo.BringDamageToPart(static_cast<float>(cargo.Health().Value() - health));
        // At 0.2 s a point this is time enough for a loss of 50, so the colours are read after the
        // count has come to rest.
        RunFor(10);
        ASSERT_EQ(bar.ShownValue(), health);
        // The share is worked out again from the rounded health, since rounding moves it: 0.4 of
        // 33 points is 13 whole points, and 13 / 33 is only 0.394. The expected colour must come
        // from the same share.
        const float f = static_cast<float>(health) / full;
        EXPECT_EQ(bar.HealthText().GetColor(), Presets::ColorPresets::GetHPTextColor(f, Kit::kWhite));
        EXPECT_EQ(bar.HealthText().GetColor() != Kit::kWhite, c.isWarned);
        EXPECT_EQ(bar.HealthBar().FillRect().GetColor() != Kit::kWhite, c.isCriticalBar);
    }
}

TEST_F(RaceScreenRepairTest, TheKitCountsItsPointsAndWorksOnlyWhenSlow) {
    StartWithKit();
    ASSERT_TRUE(IsVisible("RaceScreen/RepairKit"));
    auto& rover = BlackBox();
    const int points = rover.RepairPoints.Value();
    ASSERT_GE(points, 10);
    EXPECT_EQ(TextOf("RaceScreen/RepairKit/Power"), std::to_string(points));
    auto& kit = Find<AnimatedButtonWithGrayscale>("RaceScreen/RepairKit/Use");
    // The kit is on show before the race has started but cannot be used yet. It becomes active
    // below, once the race runs and the rover is still slow.
    EXPECT_FALSE(kit.IsVisualActive);

    HoldKey(Key::D, 0.1);
    Game().SetGameState(GAME_RUNING);
    RunFor(1);
    EXPECT_TRUE(kit.IsVisualActive);
    Screenshot("race_screen_repair_slow");

    // Ten points spent count down over half a second, also in slow motion.
    Part("cargo").BringDamageToPart(10);
    Time::SetScale(0.1f);
    rover.Repair(Part("cargo"));
    ASSERT_EQ(rover.RepairPoints.Value(), points - 10);
    RunFor(0.25);
    // Half-way through the count the number has to be strictly between the two values, which rules
    // out both a jump straight to the end and a count that has not begun.
    const int shown = std::stoi(TextOf("RaceScreen/RepairKit/Power"));
    EXPECT_GT(shown, points - 10);
    EXPECT_LT(shown, points);
    // This makes 0.6 s in all, enough for the half second only if the count ignores the time
    // scale. Slowed to a tenth, it would have had just 0.06 s.
    RunFor(0.35);
    EXPECT_EQ(TextOf("RaceScreen/RepairKit/Power"), std::to_string(points - 10));
    // The scale is shared by everything that runs on the game's time, so it goes back before the
    // steps below, which are meant at the usual speed.
    Time::SetScale(1);

    // While the rover is mended, the dashboard makes way for the points left.
    Tap("RaceScreen/RepairKit/Use");
    EXPECT_EQ(State(), REPAIRING);
    RunFor(0.5);
    EXPECT_TRUE(IsVisible("RaceScreen/RepairPoints/Plate"));
    EXPECT_EQ(TextOf("RaceScreen/RepairPoints/Plate/Power"), std::to_string(points - 10));
    EXPECT_FALSE(IsVisible("RaceScreen/Battery"));
    Game().SetGameState(REPAIRED);
    RunFor(0.5);
    EXPECT_TRUE(IsVisible("RaceScreen/Battery"));

    // Too fast to stop and mend, the kit is grey, and a tap on it is refused.
    Game().SetGameState(GAME_RUNING);
    PressKey(Key::D);
    // The limit holds for the magnitude of the speed, so a rover that rolls backwards too fast may
    // not be mended either.
    ASSERT_TRUE(RunUntil([&] { return std::abs(rover.RealSpeedGlobal.Value()) >= RaceScreen::kRepairMaxSpeed; }, 20));
    EXPECT_FALSE(kit.IsVisualActive);
    Screenshot("race_screen_repair_too_fast");
    Tap("RaceScreen/RepairKit/Use");
    // The same tap led to REPAIRING while the rover was slow; here it must leave the state as it
    // was.
    EXPECT_EQ(State(), GAME_RUNING);
    ReleaseKey(Key::D);
}

TEST_F(RaceScreenTest, ARoverWithoutKitOrNitroShowsNeither) {
    StartOnScreen();
    EXPECT_FALSE(IsVisible("RaceScreen/RepairKit"));
    EXPECT_FALSE(IsVisible("RaceScreen/Nitro"));
    // Looks again with the race running, because a nitro button that was merely held back until
    // the start would have passed the first check.
    HoldKey(Key::D, 0.2);
    Game().SetGameState(GAME_RUNING);
    RunFor(1);
    EXPECT_FALSE(IsVisible("RaceScreen/Nitro"));
}

TEST_F(RaceScreenTest, TheNitroButtonFiresEveryBottleOnceAndShowsTheShortestBurn) {
    LayFlat("");
    Race();
    Build(BasicRoverWith({{"nitro", "part_ice_nitro", {1.5f, 0}}, {"spare", "part_ice_nitro", {-1.5f, 0}}}));
    WaitForStart();
    Manager().SetScreen(UiScreens::Race);
    RunFor(0.6);
    ASSERT_TRUE(IsVisible("RaceScreen/Nitro"));
    EXPECT_FALSE(IsVisible("RaceScreen/Nitro/Burning"));
    auto& first = Part<Physics::RoverPartNitroSpecialPhysics>("nitro");
    auto& second = Part<Physics::RoverPartNitroSpecialPhysics>("spare");

    HoldKey(Key::D, 0.2);
    Game().SetGameState(GAME_RUNING);
    Tap("RaceScreen/Nitro");
    // Both timers stand just below ten seconds, so the one tap has lit both bottles.
    EXPECT_GT(first.Timer().Value(), 9.9f);
    EXPECT_GT(second.Timer().Value(), 9.9f);
    EXPECT_TRUE(IsVisible("RaceScreen/Nitro/Burning"));
    RunFor(4);
    const auto& burn = Find<Image>("RaceScreen/Nitro/Burn");
    // After four of the ten seconds six are left, and 6 / 10 gives a fill of 0.6. The tolerance of
    // 0.02 allows for 0.2 s of burning.
    EXPECT_NEAR(burn.FillAmount(), 0.6f, 0.02f);
    Screenshot("race_screen_nitro_burning");
    // Fired once: another tap starts nothing.
    Tap("RaceScreen/Nitro");
    // Had the second tap lit the bottle anew, its timer would be back near ten.
    EXPECT_NEAR(first.Timer().Value(), 6, 0.05f);
    RunFor(6.1);
    EXPECT_TRUE(first.Used() && second.Used());
    EXPECT_FALSE(IsVisible("RaceScreen/Nitro"));
}

TEST_F(RaceScreenTest, TheNitroButtonHidesWhileNoBottleCanBeFired) {
    LayFlat("");
    Race();
    Build(BasicRoverWith({{"nitro", "part_ice_nitro", {1.5f, 0}}}));
    WaitForStart();
    Manager().SetScreen(UiScreens::Race);
    RunFor(0.6);
    HoldKey(Key::D, 0.2);
    Game().SetGameState(GAME_RUNING);
    ASSERT_TRUE(IsVisible("RaceScreen/Nitro"));
    auto& bottle = Part("nitro");
    // Takes seven tenths of the bottle's health, so one with 100 points keeps 30. That alone hides
    // the button, and healing brings it back, so the screen has to follow the bottle in both
    // directions.
    bottle.BringDamageToPart(static_cast<float>(bottle.Health().Value()) * 0.7f);
    RunFrames();
    EXPECT_FALSE(IsVisible("RaceScreen/Nitro"));
    bottle.Heal(bottle.MaxHealth());
    RunFrames();
    EXPECT_TRUE(IsVisible("RaceScreen/Nitro"));
    // The bottle is whole again at this point, so it is the loss of the battery that hides the
    // button now.
    Part("battery").BringDamageToPart(1e6f);
    RunFor(0.1);
    EXPECT_FALSE(IsVisible("RaceScreen/Nitro"));
}

TEST_F(RaceScreenTest, TheBatteryPartShowsTheSameChargeInTheWorld) {
    StartOnScreen();
    // Four segments, the first two fading and the last two blinking, laid out in two columns.
    Object& gauge = Object::Build("Gauge", nullptr, [](Object& gauge) {
        for (int i = 0; i < 4; ++i) {
            Object& segment = gauge.AddChild("Segment");
            segment.Add<SpriteRenderer>();
            if (i < 2) {
                segment.Add<FadeAnimation>();
            } else {
                segment.Add<PingPongAnimation>();
            }
        }
        gauge.Add<BatteryViewRover>();
    });
    auto& view = *gauge.Get<BatteryViewRover>();
    RunFrames();
    const auto alpha = [&](int i) { return gauge.Child(i).Get<SpriteRenderer>()->Tint().a; };

    BlackBox().RealEnergy.Set(BlackBox().MaxEnergy.Value() * 0.6f);
    // 0.6 of four segments is 2.4: two are full, the third blinks with its part and the fourth is
    // dark.
    RunFrames();
    EXPECT_EQ(alpha(0), 1);
    EXPECT_EQ(alpha(1), 1);
    EXPECT_TRUE(dynamic_cast<const PingPongAnimation&>(*view.Segments()[2]).IsBlinking());
    EXPECT_EQ(alpha(3), 0);
    BlackBox().RealEnergy.Set(BlackBox().MaxEnergy.Value() * 0.375f);
    RunFrames();
    // 0.375 of four segments is 1.5. The second one is of the fading kind and shows its half as a
    // steady alpha of 0.5, while the third gets nothing and has to stop blinking.
    EXPECT_FLOAT_EQ(alpha(1), 0.5f);
    EXPECT_FALSE(dynamic_cast<const PingPongAnimation&>(*view.Segments()[2]).IsBlinking());

    view.ArrangeSegments(0.31f, 0.15f, 2);
    // The segment with index i belongs at x = 0.31 × (i / 2) and y = 0.15 × (i % 2), in whole
    // numbers. Index 3 is therefore at 0.31 and 0.15, and a column is filled before the next one
    // begins.
    const Vec3 places[] = {{0, 0, 0}, {0, 0.15f, 0}, {0.31f, 0, 0}, {0.31f, 0.15f, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(gauge.Child(i).LocalPosition(), places[i]) << i;
}

TEST_F(RaceScreenTest, TheCargoPanelListsEachPackageAndTheBombsFuse) {
    LayFlat("");
    Race();
    // The bomb takes the name of the basic rover's own cargo and so stands in its place. With
    // "cargo2" that makes two packages, not three.
    Build(BasicRoverWith({{"cargo", "pp_bomb", {-1.5f, -1}}, {"cargo2", "pp_crate", {1.5f, 0}}}));
    WaitForStart();
    Manager().SetScreen(UiScreens::Race);
    RunFor(0.6);
    // The last in the rover's order comes first, each bound to its own package.
    const auto& bars = Find<CargoInfoUI>("RaceScreen/Cargo").Bars();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[1]->Owner().SiblingIndex(), 0);
    Part("cargo2").BringDamageToPart(3);
    RunFor(1);
    // Only the second package was damaged, so a bar bound to the wrong one would show in both of
    // these lines.
    EXPECT_EQ(bars[0]->ShownValue(), Part("cargo").MaxHealth());
    EXPECT_EQ(bars[1]->ShownValue(), Part("cargo2").MaxHealth() - 3);

    const double fuse = BlackBox().CargoBombs().front()->Timer().Value().count();
    // The fuse shows whole seconds with the fraction dropped, so 14.9 left reads "14s".
    EXPECT_EQ(TextOf("RaceScreen/Cargo/BombTimer"), std::to_string(static_cast<int>(fuse)) + "s");
    BlackBox().StartBombTimerIfExists();
    RunFor(2.1);
    const double left = BlackBox().CargoBombs().front()->Timer().Value().count();
    EXPECT_LT(left, fuse);
    EXPECT_EQ(TextOf("RaceScreen/Cargo/BombTimer"), std::to_string(static_cast<int>(left)) + "s");

    // Shown again, it makes its list anew, without doubles.
    Manager().SetScreen(UiScreens::None);
    RunFor(0.5);
    Manager().SetScreen(UiScreens::Race);
    RunFor(0.6);
    EXPECT_EQ(Find<CargoInfoUI>("RaceScreen/Cargo").Bars().size(), 2u);
    // Counted in two places: Bars() is what the panel keeps in its list, while the search of the
    // screen would also find a bar of the former list that was never taken away.
    EXPECT_EQ(Screen().Owner().GetAllInChildren<RPEHealthUI>().size(), 2u);
}

// Past its time the bomb eats its own health for a while; the fuse then says so, in place of a "0s" that stands still.
TEST_F(RaceScreenTest, ABombWhoseTimeIsUpSaysItIsGoingOffUntilItBreaks) {
    LayFlat("");
    Race();
    Build(BasicRoverWith({{"cargo", "pp_bomb", {-1.5f, -1}}}));
    WaitForStart();
    Manager().SetScreen(UiScreens::Race);
    RunFor(0.6);
    auto& bomb = Part("cargo");
    const double fuse = BlackBox().CargoBombs().front()->Timer().Value().count();
    BlackBox().StartBombTimerIfExists();
    // Stops half a second before the end, where the whole seconds already read zero although time
    // is left. The next second carries the fuse half a second past its end.
    RunFor(fuse - 0.5);
    EXPECT_EQ(TextOf("RaceScreen/Cargo/BombTimer"), "0s") << "its last second";
    RunFor(1);
    // The bomb is still unhurt here, so the words must come from the time being up and not from
    // any damage.
    ASSERT_EQ(bomb.Health().Value(), bomb.MaxHealth()) << "the first point goes after a while";
    EXPECT_EQ(TextOf("RaceScreen/Cargo/BombTimer"), "Going off!");
    Screenshot("race_bomb_going_off");
    for (const auto& [language, words] : {std::pair{"ChineseSimplified", "正在引爆！"}, {"English", "Going off!"}}) {
        Presets::TextPresets::LoadLanguage(language);
        // The screen is closed and opened again after the change, and makes its list anew. The
        // fresh fuse must know that its time is already up, and say so in the language just
        // loaded.
        Manager().SetScreen(UiScreens::None);
        RunFor(0.5);
        Manager().SetScreen(UiScreens::Race);
        RunFor(0.6);
        EXPECT_EQ(TextOf("RaceScreen/Cargo/BombTimer"), words);
        ExpectTextsFit();
    }
}

TEST_F(RaceScreenTest, ABarMovedToAnotherPartCountsToThatPartAndForgetsTheFirst) {
    LayFlat("");
    Race();
    Build(BasicRoverWith({{"cargo2", "pp_crate", {1.5f, 0}}}));
    WaitForStart();
    Manager().SetScreen(UiScreens::Race);
    RunFor(0.6);
    auto& first = Part("cargo");
    auto& second = Part("cargo2");
    second.BringDamageToPart(3);
    RunFor(1);
    RPEHealthUI* bar = nullptr;
    for (RPEHealthUI* each : Find<CargoInfoUI>("RaceScreen/Cargo").Bars()) {
        // Finds the bar by its number instead of relying on the order of the list. The second
        // package has lost three points by now, so the full health of the first marks the bar to
        // move.
        if (each->ShownValue() == first.MaxHealth()) bar = each;
    }
    ASSERT_NE(bar, nullptr);

    bar->SetRoverPhysicsElement(second);
    RunFor(1);
    EXPECT_EQ(bar->ShownValue(), second.MaxHealth() - 3);
    // Hurts the package that the bar has left. If the bar still listened to it, five points at 0.2
    // s each would show within one second, and the wait of two leaves ample time for that.
    first.BringDamageToPart(5);
    RunFor(2);
    EXPECT_EQ(bar->ShownValue(), second.MaxHealth() - 3);
}

TEST_F(RaceScreenTest, ARoverWithoutCargoShowsAnEmptyPanel) {
    LayFlat("");
    Race();
    Construction rover = BasicRover();
    // Without its cargo the rover still has to open the screen; the list is then empty and no fuse
    // appears.
    std::erase_if(rover, [](const Placed& part) { return part.name == "cargo"; });
    Build(rover);
    WaitForStart();
    Manager().SetScreen(UiScreens::Race);
    RunFor(0.6);
    EXPECT_TRUE(Find<CargoInfoUI>("RaceScreen/Cargo").Bars().empty());
    EXPECT_FALSE(IsVisible("RaceScreen/Cargo/BombTimer"));
}

// Jolts and proposals

TEST(RaceScreenJoltTest, AJoltOfFourDegreesOverTheLastFourAnglesShakes) {
    // In these cases the jolt is the oldest of the last four angles less the newest, and its sign
    // tells the direction. 10 to 14 gives -4, which is just enough, while 10 to 13 gives -3, which
    // is not. In the last case the window holds 10, 10, 10 and 14, so -4 comes out again.
    const struct {
        std::vector<float> angles;
        std::optional<float> jolt;
    } cases[] = {{{10, 12, 13, 14}, -4.0f},
                 {{10, 11, 12, 13}, std::nullopt},
                 {{14, 13, 12, 10}, 4.0f},
                 // Only the last four count: 10 has dropped out.
                 {{10, 11, 12, 13, 13.5f}, std::nullopt},
                 {{10, 10, 10, 10, 14}, -4.0f}};
    for (const auto& c : cases) {
        // The window belongs to the caller and TakePilotAngle works on it from call to call, so
        // every case starts with an empty one.
        std::deque<float> kept;
        std::optional<float> last;
        // Each call overwrites the answer of the one before, so only the jolt reported for the
        // final angle is compared.
        for (const float angle : c.angles) last = RaceScreen::TakePilotAngle(kept, angle);
        EXPECT_EQ(last, c.jolt) << c.angles.size() << " angles from " << c.angles.front();
        EXPECT_LE(kept.size(), 4u);
    }
}

// A jolt shakes what the player reads; every button stays under the finger that holds it or is about to press it.
TEST_F(RaceScreenTest, AJoltShakesTheReadoutsAndLeavesEveryButtonInPlace) {
    StartOnScreen();
    OfferBoost();
    RunFrames();
    const char* readouts[] = {"RaceScreen/Progress", "RaceScreen/Cargo", "RaceScreen/Gauges"};
    const char* buttons[] = {"RaceScreen/Pause", "RaceScreen/Brake", "RaceScreen/Throttle", "RaceScreen/Boost"};
    // All places are noted before the shake begins. Readouts and buttons share one map, so the
    // loop below can watch them together.
    std::map<std::string, Vec3> rest;
    for (const char* path : readouts) rest[path] = Find(path).Position();
    for (const char* path : buttons) rest[path] = Find(path).Position();

    std::map<std::string, bool> moved;
    Screen().ShakeReadouts(-16);
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        // Once set, an entry stays set. A shake may pass through the resting place, so a readout
        // seen there in one frame has still moved, while for a button a single frame out of place
        // is enough to fail.
        for (const auto& [path, at] : rest) moved[path] = moved[path] || Find(path).Position() != at;
    }
    for (const char* path : readouts) EXPECT_TRUE(moved[path]) << path;
    for (const char* path : buttons) EXPECT_FALSE(moved[path]) << path;
}

// A race that ends on the jolt that shook the screen closes it mid-shake; the next race must find its readouts where
// they belong, not a few pixels off and over the screen's edge.
TEST_F(RaceScreenTest, AShakeCutShortLeavesTheReadoutsAtRest) {
    StartOnScreen();
    Object& progress = Find("RaceScreen/Progress");
    const Vec3 rest = progress.LocalPosition();
    Screen().ShakeReadouts(-16);
    RunFor(0.1);
    // The shake must still be running and the readout off its place; otherwise Close would have
    // nothing to undo and the checks after it would pass idly.
    ASSERT_TRUE(Screen().IsShaking());
    ASSERT_NE(progress.LocalPosition(), rest);
    // No frame runs after this call, so closing must itself end the shake and put the readouts
    // back at once.
    Screen().Close();
    EXPECT_FALSE(Screen().IsShaking());
    EXPECT_EQ(progress.LocalPosition(), rest);
}

TEST_F(RaceScreenTest, TheRoverStuckOrEmptyOpensItsProposal) {
    StartOnScreen();
    // A block in the rover's way, for it to drive against and get stuck.
    AddBlock({24, 3}, {1, 6});
    auto& rover = BlackBox();
    const auto shows = [&](const char* panel) { return IsVisible(std::string("RaceScreen/") + panel); };
    EXPECT_FALSE(shows("RestartProposal"));
    EXPECT_FALSE(shows("FuelEmptyProposal"));

    // Against the wall, the race offers to give up.
    HoldKey(Key::D, 0.1);
    Game().SetGameState(GAME_RUNING);
    PressKey(Key::D);
    ASSERT_TRUE(RunUntil([&] { return shows("RestartProposal"); }, 30));
    EXPECT_FALSE(Find<RestartProposalUI>("RaceScreen/RestartProposal").IsFuelEmpty());
    ReleaseKey(Key::D);

    // An empty battery takes over from being stuck.
    rover.OnFuelEmpty.Raise(true);
    // The event is raised by hand, so the battery need not be run down first. The wait lets one
    // panel make way for the other.
    RunFor(0.5);
    EXPECT_FALSE(shows("RestartProposal"));
    EXPECT_TRUE(shows("FuelEmptyProposal"));
    EXPECT_TRUE(Find<RestartProposalUI>("RaceScreen/FuelEmptyProposal").IsFuelEmpty());
    // The rover is reported stuck once more while the battery is empty. The offer for the empty
    // battery must keep its place, so its precedence does not depend on which event came last.
    rover.OnRoverStuck.Raise(true);
    RunFor(0.5);
    EXPECT_FALSE(shows("RestartProposal"));
    // The repair's labels take the lower screen while the rover is mended; the offer waits behind them, untouchable.
    Game().SetGameState(REPAIRING);
    RunFor(0.5);
    EXPECT_FALSE(shows("FuelEmptyProposal"));
    EXPECT_FALSE(CanTap("RaceScreen/FuelEmptyProposal/Button"));
    Game().SetGameState(REPAIRED);
    Game().SetGameState(GAME_RUNING);
    RunFor(0.5);
    EXPECT_TRUE(shows("FuelEmptyProposal"));
    EXPECT_TRUE(CanTap("RaceScreen/FuelEmptyProposal/Button"));
    // Raising the event with false takes the offer back, as when the rover has energy again.
    rover.OnFuelEmpty.Raise(false);
    RunFor(0.5);
    EXPECT_FALSE(shows("FuelEmptyProposal"));

    // Still stuck, the player gives the race up from it.
    rover.OnRoverStuck.Raise(true);
    RunFor(0.5);
    Tap("RaceScreen/RestartProposal");
    // Tapping the proposal must end the race as lost, not merely close the panel.
    EXPECT_EQ(State(), FAIL);
}

// The look

TEST_F(RaceScreenRepairTest, LooksRightInEveryLanguageAndShape) {
    const struct {
        const char* name;
        int width, height;
    } screens[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"21x9", 2520, 1080}};
    StartWithKit(R"({"kind": "energy", "x": 40}, {"kind": "checkpoint", "x": 60})");
    OfferBoost();
    BlackBox().RealEnergy.Set(BlackBox().MaxEnergy.Value() * 0.7f);
    for (const std::string language : Presets::TextPresets::kLanguages) {
        // The rebuild throws away the old screen with its banner and its offer, so both are
        // brought up again in each pass. The rover and the race go on, and keep their charge and
        // their kit.
        RebuildInterface(language);
        Manager().SetScreen(UiScreens::Race);
        // The banner is inactive until it is shown, and a search that passed over inactive objects
        // would not find it.
        Screen().Owner().GetInChildren<UiRaceTooltip>(Inactive::Include)->Show(false);
        BlackBox().OnFuelEmpty.Raise(true);
        RunFor(1);
        for (const auto& screen : screens) {
            SCOPED_TRACE(language + " " + screen.name);
            Resize(screen.width, screen.height);
            RunFrames(2);
            Screenshot(std::string("race_screen_") + language + "_" + screen.name);
            ExpectTextsFit();
            ExpectControlsApart();
            for (const char* control : {"Brake", "Throttle", "Boost", "Pause", "RepairKit/Use", "FuelEmptyProposal"}) {
                // Banner, offer, boost and kit are all called up together, the most crowded look
                // in these tests, and each control must still take a tap.
                EXPECT_TRUE(CanTap(std::string("RaceScreen/") + control)) << control;
            }
        }
    }
}

}  // namespace Testing
