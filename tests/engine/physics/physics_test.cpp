/*
 * Builds small worlds of bodies, colliders, joints and effectors, lets them run and compares the
 * outcome with mechanics worked out by hand. Events are gathered by Ear as a list of words, so
 * that their order and number can be checked too. Several tests change something that is already
 * touching, resting or asleep, since such a change must still take effect.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "engine/physics/joint.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr float kG = 9.81f;

// Writes down what its object hears, in order. Point, normal and velocity are those of the latest
// beginning contact, and stays are only counted. A joint heard here needs a connected body, as its
// name is read when the joint breaks.
struct Ear : Component, ContactListener, TriggerListener, JointBreakListener {
    void OnContactBegin(const Contact& contact) override {
        heard.push_back("begin " + contact.other.Name());
        point = contact.point;
        normal = contact.normal;
        velocity = contact.relativeVelocity;
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactEnd(const Contact& contact) override { heard.push_back("end " + contact.other.Name()); }
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Name()); }
    void OnJointBroken(Joint& joint) override { heard.push_back("broke " + joint.ConnectedBody()->Name()); }

    std::vector<std::string> heard;
    Vec2 point;
    Vec2 normal;
    Vec2 velocity;
    int stays = 0;
};

class PhysicsTest : public Testing::EngineTest {
protected:
    static Object& At(std::string name, Vec2 position, Object* parent = nullptr) {
        Object& object = Object::Create(std::move(name), parent);
        object.SetPosition(position);
        return object;
    }
    // The collider is 1 by 1, so a box at y 0.5 rests on Ground, whose surface is y 0.
    static Body& Box(Vec2 position, Object* parent = nullptr, std::string name = "box") {
        Object& object = At(std::move(name), position, parent);
        object.Add<BoxCollider>();
        return object.Add<Body>();
    }
    /// Level, and made of many edges.
    static Collider& Ground() {
        // 101 points make 100 edges of length 1, so that a sliding box crosses many joints on
        // which it could catch.
        std::vector<Vec2> points;
        for (int x = -50; x <= 50; ++x) points.emplace_back(x, 0);
        return At("ground", {}).Add<ChainCollider>(points);
    }
    template <class Kind>
    static Kind& Join(Body& own, Body* connected) {
        // The joint belongs to the first body. Without a connected body it is held by the world,
        // and its connected anchor is a place in the world.
        auto& joint = own.Owner().Add<Kind>();
        joint.SetConnectedBody(connected);
        return joint;
    }
};

// The runner has no body of its own, so its collider belongs to the sledge, and both ears hear the
// same. Its underside starts at y 2 and falls 2 m in 0.64 s, which takes it 5.1 m along and ends
// at 6.26 m/s.
TEST_F(PhysicsTest, ALandingIsOneContactWithTheSpeedFromBeforeIt) {
    Collider& ground = Ground();
    ground.SetMaterial(std::make_shared<PhysicsMaterial>(PhysicsMaterial{"ice", 0}));
    Ear& onGround = ground.Owner().Add<Ear>();
    Object& sledge = At("sledge", {-20, 2.5f});
    sledge.Add<Body>().SetVelocity({8, 0});
    Object& runner = sledge.AddChild("runner");
    runner.Add<BoxCollider>();
    Ear& onBody = sledge.Add<Ear>();
    Ear& onCollider = runner.Add<Ear>();

    RunFor(3);
    EXPECT_THAT(onBody.heard, ElementsAre("begin ground"));
    EXPECT_EQ(onCollider.heard, onBody.heard);
    EXPECT_GT(onBody.stays, 100);
    EXPECT_NEAR(onBody.point.y, 0, 0.02);
    // The tolerance takes in either corner of the box, 0.5 from its middle.
    EXPECT_NEAR(onBody.point.x, -20 + 8 * std::sqrt(2 * 2 / kG), 0.6) << "where the runner came down";
    EXPECT_NEAR(onBody.normal.y, 1, 1e-3);
    // The velocity is that of the other side as seen by the listener: the ground comes at the
    // sledge with (-8, 6.26), and the ground's own ear gets the opposite.
    EXPECT_NEAR(onBody.velocity.x, -8, 1e-3);
    EXPECT_NEAR(onBody.velocity.y, std::sqrt(2 * kG * 2), 0.3);
    EXPECT_EQ(onGround.velocity, -onBody.velocity);
    EXPECT_NEAR(sledge.Get<Body>()->Velocity().x, 8, 0.3) << "it caught on a corner";

    // The material is shared and changed in place, and the contact that already exists has to take
    // up the new friction.
    ground.Material()->friction = 5;
    RunFor(3);
    EXPECT_NEAR(sledge.Get<Body>()->Velocity().x, 0, 0.1);
}

TEST_F(PhysicsTest, BothSidesHearAHitThatDestroysOneOfThem) {
    Ear& ear = Ground().Owner().Add<Ear>();
    const Ref<Object> stone = Box({0, 1}, nullptr, "stone").Owner();
    // The stone is destroyed inside its own callback, in the middle of the contact's report. The
    // ground's ear reads the name of the other collider in both of its calls, so that collider
    // must still be there for the end.
    const auto crack = stone->Get<Collider>()->ContactBegan.Subscribe([&](const Contact&) { stone->DestroyNow(); });
    RunFor(1);
    EXPECT_FALSE(stone);
    EXPECT_THAT(ear.heard, ElementsAre("begin stone", "end stone"));
}

TEST_F(PhysicsTest, ATriggerKeepsItsVisitorWhileItMovesAndLosesItWhenThatIsSwitchedOff) {
    Ground();
    Object& zone = At("zone", {0, 1});
    zone.Add<BoxCollider>(Vec2(4, 4)).SetTrigger(true);
    Ear& ear = zone.Add<Ear>();
    Body& box = Box({0, 0.5f});
    // Another collider of the same body is a visitor of its own.
    At("lamp", {0, 0.5f}, &box.Owner()).Add<CircleCollider>(0.2f);
    RunFor(2);
    ASSERT_FALSE(box.IsAwake());
    // The zone still holds the sleeping box after the move, from x -1.5 to 2.5. Neither the move
    // nor the new layer may bring an exit or a second enter.
    zone.SetPosition(Vec2(0.5f, 1));
    box.Owner().SetLayer(3);
    RunFrames(5);
    EXPECT_THAT(ear.heard, UnorderedElementsAre("enter box", "enter lamp"));
    ear.heard.clear();
    box.Owner().SetActive(false);
    // No frame runs in between: switching the box off reports the exits at once.
    EXPECT_THAT(ear.heard, UnorderedElementsAre("exit box", "exit lamp"));
}

// Four boxes come to rest on the ground before the rules change. Three then lose their contact, by
// a new layer, an ignored pair and a new layer rule, and have to fall although they were at rest;
// the fourth shows that the ground still holds.
TEST_F(PhysicsTest, LayersAndIgnoredPairsActOnWhatAlreadyTouches) {
    Collider& ground = Ground();
    ground.Owner().SetLayer(31);
    Body &kept = Box({0, 0.5f}), &relayered = Box({2, 0.5f}), &ignored = Box({4, 0.5f}), &ruledOut = Box({6, 0.5f});
    ruledOut.Owner().SetLayer(21);
    Physics::SetLayersCollide(31, 20, false);
    RunFor(2);
    relayered.Owner().SetLayer(20);
    Physics::IgnoreCollision(ground, *ignored.Owner().Get<Collider>());
    RunFor(1);
    EXPECT_LT(relayered.Position().y, -1);
    EXPECT_LT(ignored.Position().y, -1);
    // The layers are named in the opposite order to the rule above, as a pair has no direction.
    Physics::SetLayersCollide(21, 31, false);
    RunFor(1);
    EXPECT_LT(ruledOut.Position().y, -1);
    EXPECT_GT(kept.Position().y, 0.4);
}

/// Notes its own fixed update too.
struct StepEar : Ear {
    void OnFixedUpdate() override { heard.push_back("fixed"); }
};

TEST_F(PhysicsTest, AStepIsHeardAfterTheFixedUpdatesAndJointBreaksBeforeContacts) {
    Ground();
    Body& post = Box({5, 5}, nullptr, "post");
    post.SetType(BodyType::Static);
    Body& box = Box({0, 0.5f});
    StepEar& ear = box.Owner().Add<StepEar>();
    // A break force of 0 gives way under the first load, so the break falls in the same step as
    // the first touch of the ground.
    Join<WeldJoint>(box, &post).SetBreakForce(0);
    RunFrames();
    EXPECT_THAT(ear.heard, ElementsAre("fixed", "broke post", "begin ground"));
}

TEST_F(PhysicsTest, AJointBreaksAtItsLoadAtAnyTimeScale) {
    Time::SetScale(0.25f);
    Body& beam = Box({0, 5}, nullptr, "beam");
    beam.SetType(BodyType::Static);
    Body& load = Box({0, 4});
    load.SetMass(10);
    Ear& ear = load.Owner().Add<Ear>();
    const Ref<Joint> weld = Join<WeldJoint>(load, &beam);
    // The weld carries 10 kg * 9.81 = 98.1 N. It holds with a limit of 100.1 and breaks at 96.1,
    // margins that an error by the time scale's factor of 4 would miss by far.
    weld->SetBreakForce(10 * kG + 2);
    RunFrames(10);
    ASSERT_TRUE(weld);
    weld->SetBreakForce(10 * kG - 2);
    RunFrames();
    EXPECT_FALSE(weld);

    load.SetSimulated(false);
    // A joint on a body that is not simulated still breaks and is heard, which makes the second
    // entry.
    Join<WeldJoint>(load, &beam).SetBreakForce(0);
    RunFrames();
    EXPECT_THAT(ear.heard, ElementsAre("broke beam", "broke beam"));

    // Held 2 m to the side, the load twists the weld by m g 2.
    Body& arm = Box({2, 5});
    arm.SetMass(10);
    const Ref<Joint> twisted = Join<WeldJoint>(arm, &beam);
    twisted->SetAnchor({-2, 0});
    // The torque is 2 * 10 * 9.81 = 196.2, tried with limits of 200.2 and 192.2.
    twisted->SetBreakTorque(2 * 10 * kG + 4);
    RunFrames(10);
    ASSERT_TRUE(twisted);
    twisted->SetBreakTorque(2 * 10 * kG - 4);
    RunFrames();
    EXPECT_FALSE(twisted);
}

TEST_F(PhysicsTest, AHingeTurnsItsOwnBodyCounterClockwiseAndKeepsItsRestPose) {
    Body& arm = Box({0, 0});
    arm.Owner().SetAngle(170);
    auto& hinge = Join<HingeJoint>(arm, nullptr);
    // The limits count from the pose at joining, 170 degrees. The motor would turn the arm by 90
    // in a second, but is stopped at 170 + 40 = 210, an angle that is not wrapped at 180.
    hinge.SetLimits({{-10, 40}});
    hinge.SetMotorSpeed(90);
    hinge.SetMotorOn(true);
    RunFor(1);
    EXPECT_NEAR(arm.Angle(), 210, 2.5);
    // Moving the anchor shifts the arm, but must not measure the rest pose anew: the hinge still
    // reads 40.
    hinge.SetConnectedAnchor({1, 0});
    RunFor(1);
    EXPECT_NEAR(hinge.Angle(), 40, 2.5);
    EXPECT_NEAR(arm.Position().x, 1, 0.01);
    hinge.SetEnabled(false);
    RunFor(1);
    EXPECT_LT(arm.Position().y, -3);
}

TEST_F(PhysicsTest, SpringsSagByTheirFrequencyWhateverTheMassAndCompressionReadsNegative) {
    // A spring of frequency f sags by g / (2 pi f)^2, here 9.81 / 157.9 = 0.062 m at 2 Hz. The
    // mass drops out, so the stiffness has to follow when the mount's mass is set to 50 later.
    const float sag = kG / std::pow(2 * kPi * 2, 2.0f);
    Body& hub = Box({0, 0});
    hub.SetType(BodyType::Static);
    Body& mount = Box({0, 0});
    Join<WheelJoint>(mount, &hub).SetSpring({2, 1});
    auto& slider = Join<SliderJoint>(mount, &hub);
    // The axis points down and the mount sinks along it, yet the slider reads negative, as it
    // measures the hub from the mount.
    slider.SetAxisAngle(-90);
    Body& bob = Box({5, 0});
    auto& spring = Join<SpringJoint>(bob, nullptr);
    spring.SetConnectedAnchor({5, 2});
    spring.SetSpring({2, 1});
    RunFrames();
    mount.SetMass(50);
    RunFor(2);
    EXPECT_NEAR(slider.Translation(), -sag, 0.003);
    EXPECT_NEAR(bob.Position().y, -sag, 0.003);

    // Turned upright at run time, a level suspension starts to carry its load.
    Body& swing = Box({10, 0});
    auto& level = Join<WheelJoint>(swing, nullptr);
    level.SetAxisAngle(0);
    level.SetSpring({2, 1});
    RunFor(1);
    // A level axis lets the body move sideways only, so the joint holds its height rigidly.
    EXPECT_NEAR(swing.Position().y, 0, 0.003);
    level.SetAxisAngle(90);
    RunFor(2);
    EXPECT_NEAR(swing.Position().y, -sag, 0.003);
}

// Changes of type, a freeze and a disabled collider could each make the engine work out the mass
// anew. The set values must come through: 8 / 4 gives 2 m/s, and 2 / 2 gives 1 radian per second,
// read in degrees.
TEST_F(PhysicsTest, MassInertiaAndCentreSurviveEveryOtherChange) {
    Body& body = Box({0, 0});
    body.SetMass(4);
    body.SetInertia(2);
    body.SetCentreOfMass({0.25f, 0});
    body.SetType(BodyType::Kinematic);
    EXPECT_EQ(body.WorldCentreOfMass(), Vec2(0.25f, 0));
    body.SetType(BodyType::Dynamic);
    body.SetRotationFrozen(true);
    body.SetRotationFrozen(false);
    body.Owner().Get<Collider>()->SetEnabled(false);
    body.AddImpulse({8, 0});
    body.AddAngularImpulse(2);
    EXPECT_NEAR(body.Velocity().x, 2, 1e-4);
    EXPECT_NEAR(body.AngularVelocity(), kRadToDeg, 0.01);

    // A body without a collider has no shape to take its inertia from, but must still turn.
    Body& bare = At("bare", {}).Add<Body>();
    bare.AddAngularImpulse(1);
    EXPECT_GT(bare.AngularVelocity(), 0);
    EXPECT_THROW(bare.AddForce({NAN, 0}), std::invalid_argument);
}

TEST_F(PhysicsTest, AFrozenXStillFallsAndAMoveLastsOneStep) {
    Body& frozen = Box({3, 0});
    frozen.SetXFrozen(true);
    frozen.SetVelocity({5, 0});
    Body& handle = Box({10, 0});
    handle.SetType(BodyType::Kinematic);
    // The move is reached in one step and then ends; a speed kept for the whole second would carry
    // the handle far past 11. The turn to 350 goes the short way, to -10.
    handle.MovePosition({11, 0});
    handle.MoveRotation(350);
    RunFor(1);
    EXPECT_NEAR(frozen.Position().x, 3, 0.01);
    EXPECT_LT(frozen.Position().y, -4);
    EXPECT_NEAR(handle.Position().x, 11, 1e-3);
    EXPECT_NEAR(handle.Angle(), -10, 1e-2);
}

// Being a child in the scene does not tie one body to another: the flier drifts and spins while
// the sleeper below it stays at x 5. A move of the holder from code does carry both, from 5 to -15
// and from 2 to -18.
TEST_F(PhysicsTest, NestedBodiesMoveOnTheirOwnAndFollowAMoveFromCode) {
    Ground();
    Object& holder = At("holder", {});
    Body& flier = Box({0, 10}, &holder);
    flier.SetGravityScale(0);
    flier.SetVelocity({1, 0});
    flier.SetAngularVelocity(90);
    Body& sleeper = Box({5, 0.5f}, &flier.Owner());
    Object& probe = At("probe", {0, 12}, &flier.Owner());
    probe.Add<CircleCollider>().SetTrigger(true);
    RunFor(2);
    EXPECT_FALSE(sleeper.IsAwake());
    EXPECT_NEAR(sleeper.Owner().Position().x, 5, 0.01);

    // The probe has no body of its own and lands on the flier's centre. The query finds both
    // colliders there without a step.
    probe.SetLocalPosition(Vec2(0, 0));
    EXPECT_EQ(Physics::OverlapPoint(flier.Position()).size(), 2u);
    holder.SetPosition(Vec2(-20, 3));
    EXPECT_NEAR(sleeper.Position().x, -15, 0.01);
    EXPECT_NEAR(flier.Position().x, -18, 0.05);
}

TEST_F(PhysicsTest, FramesBetweenStepsAreSmoothAndChangeNothing) {
    // Runs the same world for the same time, with one frame or several to a step. The flier's
    // picture must advance evenly in each frame, while the pile must end in exactly the same
    // place, as frames may not feed back into the steps.
    const auto run = [this](int framesPerStep) {
        RestartEngine();
        Ground();
        std::vector<Body*> pile;
        pile.reserve(6);
        for (int i = 0; i < 6; ++i) pile.push_back(&Box({0.3f * i, 1 + 1.2f * i}, i ? &pile[0]->Owner() : nullptr));
        Body& flier = Box({0, 30});
        flier.SetGravityScale(0);
        flier.SetVelocity({1, 0});
        RunFrames(2);
        for (int frame = 0; frame < 150 * framesPerStep; ++frame) {
            const float before = flier.Owner().Position().x;
            Runtime::Current().Frame(kFrame / framesPerStep);
            EXPECT_NEAR(flier.Owner().Position().x - before, kFrame / framesPerStep, 1e-4);
            // A change of scale in each frame must not disturb the smoothed position.
            flier.Owner().SetLocalScale(1.0f + frame % 2);
        }
        return pile.back()->Position();
    };
    EXPECT_EQ(run(1), run(4));
}

TEST_F(PhysicsTest, ACloneIsJoinedToItsOwnBodies) {
    Object& original = Object::CreateTemplate("pair");
    Body& upper = Box({0, 1}, &original, "upper");
    upper.SetType(BodyType::Kinematic);
    Join<WeldJoint>(Box({1, 1}, &original, "lower"), &upper);
    Object& first = Instantiate(original);
    RunFrames();
    // The second pair is cloned from a live one that is then destroyed. If its weld still led to
    // the first pair's upper body, the lower one would fall instead of staying at (11, 1).
    Object& second = Instantiate(first);
    second.SetPosition(Vec2(10, 0));
    first.DestroyNow();
    RunFor(1);
    EXPECT_LT(glm::distance(second.Find("lower")->Get<Body>()->Position(), Vec2(11, 1)), 0.01);
}

// Time stands still, so the answers have to reflect each change without a step. The cup is hollow:
// its floor is at y 2 to 3 and its walls rise to 5 on both sides of a gap from x -1 to 1.
TEST_F(PhysicsTest, QuestionsNeedNoStep) {
    Time::SetScale(0);
    Collider& ground = Ground();
    ground.Owner().SetLayer(31);
    Object& cup = At("cup", {0, 2});
    Collider& outline = cup.Add<PolygonCollider>(
        std::vector<Vec2>{{-2, 0}, {-2, 3}, {-1, 3}, {-1, 1}, {1, 1}, {1, 3}, {2, 3}, {2, 0}, {0, 0}});
    outline.SetTrigger(true);
    Body& body = Box({0, 4});
    Collider& box = *body.Owner().Get<Collider>();

    // The ray meets the box at 4.5, the cup's floor at 3 and the ground at 0, nearest first.
    // Distances are in world units whatever the length of the direction: 10 - 3 = 7.
    const auto hits = Physics::RaycastAll({0.2f, 10}, {0, -3});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &box);
    EXPECT_TRUE(hits[1].isTrigger);
    EXPECT_NEAR(hits[1].distance, 7, 1e-2);
    EXPECT_EQ(Physics::Raycast({0.2f, 10}, {0, -1}, 20, MaskOf({31}))->collider, &ground);
    EXPECT_FALSE(Physics::Raycast({0, 10}, {}));

    // The box hangs in the cup's gap and touches nothing; moved to x 0.7 it reaches 1.2 and enters
    // the right wall.
    EXPECT_THAT(Physics::OverlapCollider(box), IsEmpty());
    body.Owner().SetPosition(Vec2(0.7f, 4));
    EXPECT_THAT(Physics::OverlapCollider(outline), ElementsAre(&box));
    // Three colliders lie in the area, and the limit of 2 leaves out the box, which was made last.
    EXPECT_THAT(Physics::OverlapBox({{-9, -1}, {9, 9}}, kAllLayers, 2), ElementsAre(&ground, &outline));
    // Mirrored, the cup hangs from y 2 down to -1, and the point lies in its right wall. A scale
    // of 0 leaves no shape to hit, and is no error.
    cup.SetLocalScale(Vec2(1, -1));
    EXPECT_THAT(Physics::OverlapPoint({1.5f, 0.5f}), ElementsAre(&outline));
    cup.SetLocalScale(0);
    EXPECT_THAT(Physics::OverlapPoint({0, 2}), IsEmpty());
}

TEST_F(PhysicsTest, ADegenerateShapeIsAnError) {
    using Points = std::vector<Vec2>;
    EXPECT_THROW(BoxCollider({1, 0}), std::invalid_argument);
    EXPECT_THROW(CircleCollider(NAN), std::invalid_argument);
    EXPECT_THROW(PolygonCollider(Points{{0, 0}, {1, 1}, {2, 2}}), std::invalid_argument);
    // The first edge and the third cross at x 2/3, so the outline has no proper inside.
    EXPECT_THROW(PolygonCollider(Points{{0, 0}, {2, 2}, {2, 0}, {0, 1}}), std::invalid_argument);
    EXPECT_THROW(ChainCollider(Points{{1, 1}, {1, 1}}), std::invalid_argument);
    // A repeated point is tolerated as long as two different ones remain.
    EXPECT_NO_THROW(ChainCollider(Points{{0, 0}, {0, 0}, {1, 0}}));
}

TEST_F(PhysicsTest, EffectorsFloatAndPushWhatTheirMaskHolds) {
    const auto area = [](Vec2 position) -> Object& {
        Object& object = At("area", position);
        auto& trigger = object.Add<BoxCollider>(Vec2(10, 20));
        trigger.SetTrigger(true);
        trigger.SetUsedByEffector(true);
        return object;
    };
    auto& pool = area({0, 0}).Add<BuoyancyEffector>();
    // The raft of 4 by 1 weighs 8, and at density 8 must displace an area of 1, a quarter of its
    // height. Its underside is then at 1.75 and its centre at 2.25.
    pool.surfaceLevel = 2;
    pool.density = 8;
    pool.linearDrag = 20;
    pool.mask = MaskOf({0});
    Body& raft = Box({0, 2.5f});
    raft.Owner().Get<BoxCollider>()->SetSize({4, 1});
    raft.SetMass(8);
    Body& stone = Box({4, 2.5f});
    stone.Owner().SetLayer(5);
    area({30, 0}).Add<AreaEffector>().forceMagnitude = kG;
    Body& feather = Box({30, 0});
    // The second collider shows that the push acts once per body: the force equal to the weight
    // leaves the feather hovering, while twice that would drive it up.
    feather.Owner().Add<CircleCollider>();

    RunFor(5);
    EXPECT_NEAR(raft.Position().y, 2.25, 0.02);
    EXPECT_LT(stone.Position().y, -10);
    EXPECT_NEAR(feather.Velocity().y, 0, 0.25);
}

}  // namespace
