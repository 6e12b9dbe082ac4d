/*
 * Drives the garage's RoverConstructor through a player's steps: a rover is stored in the user's
 * progress, shown on the grid, changed by drags, drops, turns and flips, and saved on exit. Show
 * or ShowStored has to come before a drag, because it provides the camera through which Carry
 * turns a garage position into a screen position. Carry leaves the part in the hand, while Drop
 * also lets go and waits for the movement to end. Results are read from the parts on the grid, the
 * race status, the stored rover and the joints in the user's profile.
 */
#include "rover/garage/rover_constructor.h"

#include <random>

#include "data/catalogue/rover_parts_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_profile.h"
#include "data/progress/user_progress.h"
#include "data/progress_test.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "rover/garage/garage_template.h"
#include "rover/garage/material_helper.h"
#include "rover/rover_builder.h"
#include "rover/rover_test.h"

namespace {

using namespace Engine;
using namespace Quarn;
using Data::CoreData::BasicUserProgress;
using Data::DataItem::RoverModelElement;
using Testing::BasicRover;
using Testing::BasicRoverWith;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Status = RoverConstructor::PlayAvailableStatus;

constexpr char kWheel[] = "part_terra_wheel_basic";
constexpr char kGirder[] = "part_terra_frame_basic";
constexpr char kBeam[] = "part_terra_frame_beam";
constexpr char kSolar[] = "part_sand_battery_solar";
constexpr char kOtherCockpit[] = "part_acid_cockpit";
// Lies outside the grid, so that Drop takes its PutOutZone branch; this is how the tests take a
// part off the rover.
const Vec2 kOffGrid{-7, 0};

class RoverConstructorTest : public Testing::RoverTest {
protected:
    static RoverConstructor& Garage() { return *RoverConstructor::Instance(); }

    // Writes straight to the user's progress, past the rules of a drop, so a test can begin with a
    // rover that a drop would not leave, such as two girders on the same cell.
    static void Store(const Testing::Construction& construction) {
        Backend::StoredRover stored;
        for (const Testing::Placed& part : construction) {
            stored.push_back({part.id, part.name, FloatRounding::ToSubclassPositionFromV3(part.at), part.rotation});
        }
        BasicUserProgress().SaveCompanyRoverConstruction(stored);
    }

    // Overwrites the stored rover before showing it. To go on from what the garage itself has
    // saved, call ShowStored instead.
    void Show(const Testing::Construction& construction = BasicRover()) {
        Store(construction);
        ShowStored();
    }

    void ShowStored() {
        // An existing camera is kept, so the garage can be shown several times in one test.
        if (!Camera::Main()) Object::Create("Camera").Add<Camera>().Owner().SetPosition(Garage().Owner().Position());
        Garage().ShowConstructor();
        RunFrames(2);
    }

    // Takes the first part with that name, so names on the grid have to differ for the lookup to
    // be certain. A missing name throws, which fails the test at once instead of dereferencing the
    // end of the list.
    static RoverModelElement& OnGrid(const std::string& name) {
        const auto& parts = Garage().PartsOnGrid();
        const auto part = std::ranges::find(parts, name, [](const RoverModelElement* each) { return each->Name(); });
        if (part == parts.end()) throw std::out_of_range(name + " is not on the grid");
        return **part;
    }

    static const RoverModelElement& Template(const std::string& id) {
        return *Ref(PartTemplates::Garage(Data::RoverPartsManager::Instance().GetGameItemByID(id)));
    }

    // Starts a drag and moves the part without letting go, so states that exist in mid drag can be
    // checked. The target is in the garage's own coordinates and goes through world to screen
    // coordinates, as a pointer position would. The returned element is the one in the hand, which
    // can be renamed without touching the template.
    static RoverModelElement& Carry(const RoverModelElement& part, Vec2 to) {
        RoverModelElement& carried = Garage().StartDnD(part);
        Garage().SetPositionTemporaryElement(Camera::Main()->WorldToScreen(Garage().Owner().TransformPoint(to)));
        return carried;
    }

    /// Lets go as the garage screen does, and waits until nothing moves.
    Ref<RoverModelElement> Drop(const RoverModelElement& part, Vec2 at) {
        // Kept as a Ref because the part may be gone once the drop has ended; BuildAtRandom tests
        // the result before it turns the part.
        const Ref<RoverModelElement> dropped = Carry(part, at);
        // The whole outline counts, not the centre: a part that sticks out over the edge is put
        // out. The bounds are read after Carry, when the part is already at its snapped place.
        if (RoverConstructor::ContainsBounds(Garage().WorldGridBounds(), dropped->PartPolygon().Bounds())) {
            Garage().PutInZone();
        } else {
            Garage().PutOutZone();
        }
        RunFor(1);
        return dropped;
    }

    void Turn(RoverModelElement& part) {
        Garage().RotateRME(part);
        RunFor(1);
    }

    static Vec2 PlaceOf(const RoverModelElement& part) { return Vec2(part.Owner().LocalPosition()); }

    // Lists names in grid order, filtered by a member predicate, so one helper serves connectable,
    // crossing and loose parts alike.
    static std::vector<std::string> Names(bool (RoverModelElement::*has)() const = &RoverModelElement::IsConnectable) {
        std::vector<std::string> names;
        for (const RoverModelElement* part : Garage().PartsOnGrid()) {
            if ((part->*has)()) names.push_back(part->Name());
        }
        return names;
    }
    static std::vector<std::string> Loose() { return Names(&RoverModelElement::IsDisconnected); }

    /// Drops and turns parts at random beside those that are joined already, and takes off what stays loose.
    void BuildAtRandom(unsigned seed) {
        std::vector<const RoverModelElement*> templates;
        for (const auto* record : Data::RoverPartsManager::Instance().GetAllParts(true)) {
            // A record without a garage template gives null and cannot be dragged, so it is not
            // offered to the random choice.
            if (const auto* found = PartTemplates::Garage(*record)) templates.push_back(found);
        }
        // The standard fixes the output of mt19937, so a seed that fails can be run again with the
        // same choices.
        std::mt19937 random(seed);
        // The list must not be empty, or the modulo divides by zero. The grid meets this because a
        // cockpit stays on it.
        const auto pick = [&](const auto& list) { return list[random() % list.size()]; };
        // Gives half steps from -1.5 to 1.5: a remainder of 0 gives -1.5, 3 gives 0 and 6 gives
        // 1.5.
        const auto nudge = [&] { return static_cast<float>(random() % 7) / 2 - 1.5f; };
        for (int step = 0; step < 30; ++step) {
            const RoverModelElement* part = pick(templates);
            Testing::OwnPart(part->ID());
            const Vec2 beside = PlaceOf(*pick(Garage().PartsOnGrid()));
            // Braces evaluate the two nudges from left to right. As arguments in parentheses their
            // order would be open, and a seed could give different rovers on different compilers.
            const Ref<RoverModelElement> dropped = Drop(*part, beside + Vec2{nudge(), nudge()});
            if (dropped && random() % 3 == 0) Turn(*dropped);
            // Loose returns a list of its own, so the drops can change the grid while the loop
            // runs. A part left loose would otherwise become a neighbour for later steps to build
            // on.
            for (const std::string& name : Loose()) Drop(OnGrid(name), kOffGrid);
        }
    }
};

TEST(GarageCellsTest, AnOutlineMayBulgeAQuarterBeyondItsCells) {
    EXPECT_EQ(RoverModelElement::CellsOf({{0, 0}, {2.2f, 0}, {0, 1.3f}}), (RoverModelElement::Size{2, 2}));
    EXPECT_EQ(RoverModelElement::CellsOf({{0, 0}, {1.25f, 0}, {0, 3}}), (RoverModelElement::Size{1, 3}));
}

// A side with an odd number of cells is centred on a cell and an even one on a line between cells.
// Cell centres lie at halves in x and at whole numbers in y, so the one-cell girder goes to (2.5,
// 3) and the solar panel, 2 by 1, to (-3, 0). The last case is off the grid and keeps the
// pointer's position.
TEST_F(RoverConstructorTest, SnapsBySizeInsideTheGridAndFollowsFreelyOutside) {
    Show();
    const struct {
        const char* id;
        Vec2 pointer;
        Vec2 place;
    } cases[] = {{kGirder, {2.3f, 2.7f}, {2.5f, 3}},
                 {kOtherCockpit, {2.3f, 1.7f}, {2, 1.5f}},
                 {kSolar, {-2.7f, 0.2f}, {-3, 0}},
                 {kGirder, {5.3f, 0.2f}, {5.3f, 0.2f}}};
    for (const auto& [id, pointer, place] : cases) {
        EXPECT_LT(glm::distance(PlaceOf(Carry(Template(id), pointer)), place), 1e-4f) << id;
        // Ends the drag, so that the next case starts with an empty hand.
        Garage().PutOutZone();
    }
}

TEST_F(RoverConstructorTest, HandsTheRaceItsJointsAndKeepsTheStoredRover) {
    Show(BasicRoverWith({{"beam", kBeam, {0.5f, -3}}, {"front_wheel", kWheel, {2.5f, -2}, 90}}));
    EXPECT_THAT(Loose(), ElementsAre());
    const Backend::StoredRover before = BasicUserProgress().Garage_1();
    Garage().ExitWithSave();

    EXPECT_EQ(BasicUserProgress().Garage_1(), before);
    const auto& model = *Data::CoreData::BasicUserProfile().RoverDataModel.Value();
    // A neighbour is listed once for each joint, not once for each part: the beam meets the
    // cockpit at two points and appears twice.
    EXPECT_THAT(model.at(0).NearElementsNames(), ElementsAre("beam", "beam", "rear", "front"));
    // In the wheel's own frame, however it is turned.
    EXPECT_THAT(model.at(4).NearElementsNames(), ElementsAre("front"));
    // The point is half a cell up from the wheel's centre before its 90 degree turn. Had it been
    // saved along the garage's axes, it would come out sideways.
    EXPECT_LT(glm::distance(model.at(4).NearElementsJointPoints().at(0), Vec3(0, 0.5f, 0)), 1e-4f);
    EXPECT_TRUE(Garage().PartsOnGrid().empty());
    EXPECT_EQ(Garage().CountOfElementAsObservable().Count(), 0);

    // The grid is empty by now, so a second exit that saved regardless would wipe the stored
    // rover.
    Garage().ExitWithSave();
    EXPECT_EQ(BasicUserProgress().Garage_1(), before) << "a hidden garage has nothing to store";
}

TEST_F(RoverConstructorTest, WhatHangsOnARemovedPartComesLooseAndWeighsNothing) {
    Show();
    const float balanced = Garage().CenterOfMass().Value().x;
    Drop(OnGrid("rear"), kOffGrid);
    EXPECT_THAT(Loose(), UnorderedElementsAre("rear_wheel", "cargo"));
    // The rear wheel and the cargo are still on the grid, but loose parts are left out of the sum,
    // so the balance moves towards the front.
    EXPECT_GT(Garage().CenterOfMass().Value().x, balanced + 0.2f);
    EXPECT_EQ(Garage().CountOnGrid(kGirder), 1);

    // Two parts from one template must get different names, since joints are stored by name. The
    // first girder fills the gap left by the rear one, so the wheel and the cargo are joined
    // again.
    EXPECT_NE(Drop(Template(kGirder), {-1.5f, -2})->Name(), Drop(Template(kGirder), {-2.5f, -2})->Name());
    EXPECT_THAT(Loose(), ElementsAre());
}

TEST_F(RoverConstructorTest, ADropSendsHomeWhatItCoversButNeverTheCockpit) {
    Show(BasicRoverWith({{"spare", kGirder, {2.5f, -2}}}));
    int placed = 0;
    int refused = 0;
    const Subscription in = Garage().OnPutInPart.Subscribe([&] { ++placed; });
    const Subscription out = Garage().OnPutOutPart.Subscribe([&] { ++refused; });

    // Carried and not dropped, because the overlap has to be seen before PutInZone settles it.
    Carry(Template(kWheel), {0.5f, -1}).Owner().SetName("wheel");
    EXPECT_THAT(Names(&RoverModelElement::IsCrossing), ElementsAre("cockpit", "wheel"));
    Garage().PutInZone();
    // Read before any frame runs: the refused wheel is still on its way out, and a race cannot
    // start until it has gone.
    EXPECT_EQ(Garage().IsRaceAvailable(), Status::IsOutAnimation);
    RunFor(0.6);
    EXPECT_EQ(std::pair(placed, refused), std::pair(0, 1));
    EXPECT_EQ(Garage().CountOnGrid(kWheel), 2);
    EXPECT_THAT(Names(&RoverModelElement::IsCrossing), ElementsAre());

    Drop(Template("pp_pipes"), {2.5f, -2})->Owner().SetName("pipes");
    EXPECT_EQ(std::pair(placed, refused), std::pair(1, 1));
    // There were three girders: rear, front and spare. The pipes cover two of them, and the rear
    // one remains, since its wheel and the cargo are not among the loose parts below.
    EXPECT_EQ(Garage().CountOnGrid(kGirder), 1);
    EXPECT_THAT(Loose(), UnorderedElementsAre("front_wheel", "battery", "pipes"));
}

// A part is drawn red while it overlaps another, whether or not it is joined to the cockpit; otherwise a loose part is
// faded and a joined one is drawn as it is.
TEST_F(RoverConstructorTest, EachPartIsDrawnInTheLookOfItsState) {
    Show(BasicRoverWith({{"spare", kGirder, {2.5f, 3}}}));
    // Looks the part up anew at each call, so it reads the material in use at that moment.
    const auto lookOf = [](const std::string& name) {
        const Material& material = OnGrid(name).Owner().GetInChildren<SpriteRenderer>()->GetMaterial();
        return std::pair(material.Shader(), material.GetFloat(MaterialHelper::kCrossingHighlight));
    };
    ASSERT_THAT(Loose(), ElementsAre("spare"));
    EXPECT_EQ(lookOf("spare"), std::pair(std::string("garage_loose_part"), 0.0f));
    EXPECT_EQ(lookOf("cockpit"), std::pair(std::string("garage_part"), 0.0f));

    // A wheel held over the loose spare and over the cockpit.
    Carry(Template(kWheel), {2.5f, 3}).Owner().SetName("wheel");
    ASSERT_THAT(Names(&RoverModelElement::IsCrossing), UnorderedElementsAre("spare", "wheel"));
    EXPECT_EQ(lookOf("spare"), std::pair(std::string("garage_part"), 1.0f)) << "loose and overlapped";
    EXPECT_EQ(lookOf("wheel").second, 1.0f);
    // Picks up the wheel that is already in the hand and moves it on. The spare must lose its
    // highlight without any drop taking place.
    Carry(OnGrid("wheel"), {0.5f, -1});
    ASSERT_THAT(Names(&RoverModelElement::IsCrossing), UnorderedElementsAre("cockpit", "wheel"));
    EXPECT_EQ(lookOf("cockpit"), std::pair(std::string("garage_part"), 1.0f)) << "joined and overlapped";
    EXPECT_EQ(lookOf("spare"), std::pair(std::string("garage_loose_part"), 0.0f)) << "no longer overlapped";
}

// A new cockpit either takes the place of the old one or is refused, so the number of parts stays
// the same in all four cases. It need not cover the old one to replace it, as the first case
// shows.
TEST_F(RoverConstructorTest, ThereIsAlwaysExactlyOneCockpit) {
    const struct {
        Vec2 at;
        bool replaces;
    } cases[] = {{{3, 1.5f}, true}, {{0, -0.5f}, true}, {{1, -1.5f}, false}, {kOffGrid, false}};
    for (const auto& [at, replaces] : cases) {
        // Stores the basic rover again, so that a swap made in one case does not carry over to the
        // next.
        Show();
        Drop(Template(kOtherCockpit), at);
        EXPECT_EQ(Garage().CountOnGrid(kOtherCockpit), replaces) << at.x;
        EXPECT_EQ(Garage().CountOnGrid("part_terra_cockpit_basic"), !replaces) << at.x;
        EXPECT_EQ(Names().size(), BasicRover().size());
    }

    // Dropped off the grid, the cockpit returns to its old place and the other parts are joined to
    // it as before.
    EXPECT_EQ(PlaceOf(*Drop(OnGrid("cockpit"), kOffGrid)), Vec2(0, -1.5f));
    EXPECT_THAT(Loose(), ElementsAre());
    Garage().DeleteRoverConstruction();
    EXPECT_THAT(Names(), ElementsAre("cockpit"));
    EXPECT_FALSE(RoverConstructor::HasRMEConnection(OnGrid("cockpit")));
}

TEST_F(RoverConstructorTest, LeavingInMidDragDropsThePartUnlessItIsTheCockpit) {
    Show();
    const Backend::StoredRover before = BasicUserProgress().Garage_1();
    Carry(OnGrid("cockpit"), {3, 2});
    Garage().ExitWithSave();
    EXPECT_EQ(BasicUserProgress().Garage_1(), before);

    // Show would store a fresh rover and hide what the exit has just saved.
    ShowStored();
    Carry(OnGrid("cargo"), {3, 2});
    Garage().ExitWithSave();
    // The cargo is the last entry of the basic rover, so the expected result is the old list
    // without its end.
    EXPECT_EQ(BasicUserProgress().Garage_1(), Backend::StoredRover(before.begin(), before.end() - 1));
}

// The wheel has its joint at the top when unturned. At 90 degrees it faces the left girder and at
// 270 the right one; at 0 and 180 it faces empty cells. The drop therefore chooses 90, and the tap
// passes over 180.
TEST_F(RoverConstructorTest, AWheelTurnsToWhateverItCanJoin) {
    Show({{"cockpit", "part_terra_cockpit_basic", {0, -1.5f}},
          {"left", kGirder, {2.5f, 1}},
          {"right", kGirder, {4.5f, 1}}});
    RoverModelElement& wheel = *Drop(Template(kWheel), {3.5f, 1});
    EXPECT_EQ(wheel.RotateAngle(), 90);

    Garage().RotateRME(wheel);
    EXPECT_EQ(Garage().IsRaceAvailable(), Status::IsRotated);
    RunFor(0.3);
    EXPECT_EQ(wheel.RotateAngle(), 270) << "it skips the turn at which it joins nothing";
    EXPECT_EQ(wheel.NearElements().at(0).NearElement->Name(), "right");
    EXPECT_FALSE(RoverConstructor::HasRMEConnection(OnGrid("left")));

    EXPECT_EQ(Drop(wheel, {-3.5f, 2})->RotateAngle(), 270) << "a drop in the open does not turn it";
    Turn(wheel);
    // With no neighbour to look for, a tap is a plain quarter turn: 270 + 90 comes round to 0.
    EXPECT_EQ(wheel.RotateAngle(), 0) << "but a tap does";
}

// The panel turns about its cell at (2.5, 2). Unturned it also covers (3.5, 2). At 90 degrees it
// would need (2.5, 3), where the block is, so it goes on to 180 and covers (1.5, 2), with its
// centre at (2, 2). The next turn covers (2.5, 1) and moves the centre to (2.5, 1.5).
TEST_F(RoverConstructorTest, ATurnStaysOnTheCellsAndPassesOverWhatIsInTheWay) {
    Show(BasicRoverWith({{"solar", kSolar, {3, 2}}, {"block", kGirder, {2.5f, 3}}, {"beam", kBeam, {-3.5f, 3}}}));
    Turn(OnGrid("solar"));
    EXPECT_EQ(OnGrid("solar").RotateAngle(), 180);
    EXPECT_EQ(PlaceOf(OnGrid("solar")), Vec2(2, 2));
    Turn(OnGrid("solar"));
    EXPECT_EQ(OnGrid("solar").SizeInGridCells(), (RoverModelElement::Size{1, 2}));
    EXPECT_EQ(PlaceOf(OnGrid("solar")), Vec2(2.5f, 1.5f));

    Turn(OnGrid("beam"));
    EXPECT_EQ(OnGrid("beam").RotateAngle(), 180) << "upright it would leave the grid";
    EXPECT_THAT(Names(&RoverModelElement::IsCrossing), ElementsAre());
}

TEST_F(RoverConstructorTest, APartThatOverlapsEveryWayStopsTurning) {
    // Both are stored on the same cell, because a drop would have sent the covered one home. All
    // turns of a one-cell part overlap here, so the search for a free one has to end by itself.
    Show(BasicRoverWith({{"stuck", kGirder, {3.5f, 2}}, {"under", kGirder, {3.5f, 2}}}));
    Turn(OnGrid("stuck"));
    EXPECT_FALSE(Garage().IsSomePartsRotateOrMoving());
    // Loose and still overlapping when it gives up, both are drawn red, as overlapping parts are.
    EXPECT_THAT(Loose(), UnorderedElementsAre("stuck", "under"));
    EXPECT_THAT(Names(&RoverModelElement::IsCrossing), UnorderedElementsAre("stuck", "under"));
    for (const char* name : {"stuck", "under"}) {
        const Material& look = OnGrid(name).Owner().GetInChildren<SpriteRenderer>()->GetMaterial();
        EXPECT_EQ(look.Shader(), "garage_part") << name;
        EXPECT_EQ(look.GetFloat(MaterialHelper::kCrossingHighlight), 1) << name;
    }
}

TEST_F(RoverConstructorTest, AFlipMirrorsThePartAndItsPoints) {
    Show(BasicRoverWith({{"wedge", "part_sand_frame_wedge", {-2.5f, -2}}}));
    // Before the flip its joints face away from the rover; mirrored in x they meet it, which shows
    // that the points turn over along with the picture.
    EXPECT_THAT(Loose(), ElementsAre("wedge"));
    Garage().FlipRME(OnGrid("wedge"));
    RunFor(0.2);
    EXPECT_EQ(OnGrid("wedge").FlipPosition(), Vec3(-1, 1, 1));
    EXPECT_THAT(Loose(), ElementsAre());
}

TEST_F(RoverConstructorTest, ARaceNeedsABatteryAndTheCargoJoinedOrNot) {
    // This battery stands apart from the rover, which shows that being on the grid is enough.
    Show(BasicRoverWith({{"battery", "part_terra_battery_basic", {4.5f, 3}}}));
    EXPECT_EQ(Garage().IsRaceAvailable(), Status::Available);
    // A loose cargo is still on the grid: the race drops it as it starts.
    Drop(OnGrid("rear"), kOffGrid);
    ASSERT_THAT(Loose(), testing::Contains("cargo"));
    EXPECT_EQ(Garage().IsRaceAvailable(), Status::Available);
    Drop(OnGrid("cargo"), kOffGrid);
    EXPECT_EQ(Garage().IsRaceAvailable(), Status::MissingPackage);
    Drop(OnGrid("battery"), kOffGrid);
    // Cargo and battery are both missing now, and the battery is the one reported.
    EXPECT_EQ(Garage().IsRaceAvailable(), Status::MissingBattery);
}

// A new player's first race skips the garage, so the shipped rover must be whole and ready as it stands.
TEST_F(RoverConstructorTest, ANewPlayersRoverIsJoinedAndReadyToRace) {
    // Nothing is stored first: the rover shown is the one that fresh progress starts with.
    ShowStored();
    // An empty grid has no loose parts either and would pass the next check for nothing.
    ASSERT_FALSE(Garage().PartsOnGrid().empty());
    EXPECT_THAT(Loose(), testing::IsEmpty());
    EXPECT_EQ(Garage().IsRaceAvailable(), Status::Available);
}

TEST_F(RoverConstructorTest, AnUnknownPartIsLeftOutAndDroppedAtTheNextSave) {
    Store(BasicRoverWith({{"relic", "part_gone", {4.5f, 3}}}));
    // Works on the stored rover without the garage being shown, and saves it again without the
    // part that has no record.
    Garage().RecoveryConnectionPoints();
    EXPECT_EQ(BasicUserProgress().Garage_1().size(), BasicRover().size());
}

TEST_F(RoverConstructorTest, EveryPartHasMassAndMeetsItsNeighboursOnCellEdges) {
    Testing::Construction all;
    Vec2 at{-11, 6};
    for (const auto& [id, record] : Data::RoverPartsManager::Instance().AllRoverParts()) {
        const RoverModelElement* part = PartTemplates::Garage(*record);
        if (!part) continue;
        EXPECT_GT(part->Mass(), 0) << id;
        // A point off the middle of a cell's edge could never meet another.
        const Vec2 corner = Vec2(part->SizeInGridCells().x, part->SizeInGridCells().y) / 2.0f;
        for (const auto& node : part->NearElements()) {
            // Adding the corner measures the point from the part's lower left instead of its
            // centre. For a one-cell part, a joint at (0.5, 0) becomes (1, 0.5), whose fraction
            // (0, 0.5) is the middle of an upright edge.
            const Vec2 inCell = glm::fract(Vec2(node.Point->Owner().LocalPosition()) + corner);
            EXPECT_TRUE(inCell == Vec2(0.5f, 0) || inCell == Vec2(0, 0.5f)) << id;
        }
        // Parts are laid in rows from -11 to 11 by their left edges. A part 2 cells wide at the
        // start of a row has its centre at -10, and the next one starts at -8.6.
        if (at.x + 2 * corner.x > 11) at = {-11, at.y - 2.7f};
        all.push_back({id, id, {at.x + corner.x, at.y}});
        at.x += 2 * corner.x + 0.4f;
    }
    Show(all);
}

using LongRoverConstructorTest = RoverConstructorTest;

TEST_F(LongRoverConstructorTest, RandomRoversSurviveARestartAndARoughRide) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Show();
        BuildAtRandom(seed);
        for (const RoverModelElement* part : Garage().PartsOnGrid()) {
            EXPECT_TRUE(RoverConstructor::ContainsBounds(Garage().WorldGridBounds(), part->PartPolygon().Bounds()));
            EXPECT_FALSE(part->IsCrossing()) << part->Name();
        }
        Garage().ExitWithSave();
        const Backend::StoredRover stored = BasicUserProgress().Garage_1();
        // A copy, like the stored rover above, so that the comparison after the rides is with what
        // the garage saved.
        const auto joined = *Data::CoreData::BasicUserProfile().RoverDataModel.Value();

        const auto ride = [&] {
            Restart();
            // Short bumps of a quarter unit, about 3.7 apart, on long hills 2.4 high and about 27
            // apart. The height at x = 0 is 0.
            LayGround([](float x) { return 0.25f * std::sin(x * 1.7f) + 1.2f * (1 - std::cos(x * 0.23f)); });
            BuildStored();
            const Ref<Body> cockpit = BlackBox().BlackBoxRigidbody();
            world->gas = true;
            for (int second = 0; second < 20; ++second) {
                RunFor(1);
                for (const Body* body : RoverBuilder::Instance()->Owner().GetAllInChildren<Body>()) {
                    EXPECT_LT(glm::length(body->Velocity()), 45) << body->Owner().Path();
                }
            }
            return cockpit->Position();
        };
        // Compared without tolerance: two rides from the same stored rover must end at exactly the
        // same spot, so the simulation has to be deterministic.
        EXPECT_EQ(ride(), ride());
        EXPECT_EQ(BasicUserProgress().Garage_1(), stored);
        const auto& reloaded = *Data::CoreData::BasicUserProfile().RoverDataModel.Value();
        // Stops the test when the sizes differ, since the loop indexes both lists by the same
        // number.
        ASSERT_EQ(reloaded.size(), joined.size());
        for (std::size_t i = 0; i < joined.size(); ++i) {
            EXPECT_EQ(reloaded[i].NearElementsNames(), joined[i].NearElementsNames()) << joined[i].ElementName;
        }
        Restart();
    }
}

}  // namespace
