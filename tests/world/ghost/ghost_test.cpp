/*
 * Takes the ghost through its whole life: a run is recorded, written to the local replay file,
 * decoded, and played back by a ghost under the replay controller. Some tests record a real race,
 * others write a handmade or damaged file and load it as a race would, and one drives the shadow
 * items directly without any file. The log is part of what is checked, since a bad file or record
 * must leave a warning there and let the race go on. The fixture starts a race at once, so a rover
 * is there to record from the first line of a test.
 */
#include <algorithm>

#include "core/packing/zip_base64_utils.h"
#include "core/presets/layer_presets.h"
#include "core/presets/sorting_presets.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "rover/ports.h"
#include "rover/rover_builder.h"
#include "world/ghost/ghost_ports.h"
#include "world/ghost/replay_controller.h"
#include "world/ghost/replay_file.h"
#include "world/ghost/rover_shadow_items.h"
#include "world/layout/track_sprites.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using namespace Quarn::ReplaySystem;

class GhostTest : public TrackTest {
protected:
    GhostTest() {
        RoverGhostsPort.Wire<RoverGhosts>();
        Object::Create("ReplayController").Add<ReplayController>();
        LayFlat("");
        Race();
    }

    static ReplayController& Replays() { return *ReplayController::Instance(); }
    // Looked up anew on each call and null while there is no ghost, so tests check it before they
    // use `GhostPart`, which dereferences it.
    static Object* Ghost() { return Replays().Owner().Find("ShadowPlayer"); }
    static Object& GhostPart(const std::string& name) { return *Ghost()->Find(name); }
    static void WriteFile(std::string_view text) { Files::WriteAtomically(ReplayController::LocalReplayPath(), text); }
    // The file has to exist, as the result of the read is dereferenced at once; the size limit is
    // the one that `Encode` keeps to.
    static ReplayStream ReadFile() {
        return ReplayFile::Decode(*Files::Read(ReplayController::LocalReplayPath(), ReplayFile::kSizeLimit));
    }
    /// As a race from the garage does: true when a ghost came of it.
    static bool Load() {
        bool isReady = false;
        Replays().InitNewPlayers([&] { isReady = true; });
        // The ready callback is expected with or without a ghost, because the race waits for it;
        // only the return value tells the two cases apart.
        EXPECT_TRUE(isReady);
        return Ghost() != nullptr;
    }
    /// A run of the current rover with these records.
    static ReplayStream Run(std::string records, std::vector<Checkpoint> respawns = {}) {
        // The location is the mission being raced, since a run of another mission gives no ghost.
        // Positions are in hundredths, so -500 puts the start at x = -5.
        return {.Rover = Data::CoreData::BasicUserProgress().ActiveRoverConstruction(),
                .FixedDeltaTime = 200,
                .Location = Mission().ID,
                .Stream = std::move(records),
                .PosX = -500,
                .Checkpoints = std::move(respawns)};
    }
};

TEST_F(GhostTest, TheBestRunIsWrittenAndItsGhostDrivesItAgain) {
    const auto items = RoverBuilder::Instance()->GetRoverRealShadowItems();
    Replays().StartNewRecord(items);
    world->gas = true;
    RunFor(1);
    const Vec3 early = Part("cockpit").Owner().Position();
    RunFor(1);
    // Two respawns without a record between them.
    Replays().StartNewRecord(items);
    // Starting again while a run is being recorded does not begin a new one: it adds a checkpoint
    // and the records go on. Two starts in a row therefore give two checkpoints with the same
    // record number.
    Replays().StartNewRecord(items);
    RunFor(1);
    const Vec3 late = Part("cockpit").Owner().Position();
    world->gas = false;
    RunFor(3);
    Replays().StopRecording(true);

    const ReplayStream run = ReadFile();
    EXPECT_EQ(run.Location, Mission().ID);
    EXPECT_EQ(run.FixedDeltaTime, 200);
    EXPECT_EQ(run.PosX, -500);
    ASSERT_EQ(run.Checkpoints.size(), 2);
    // Two seconds at 0.2 s a record are ten intervals, and the respawns are expected at number 9.
    // The whole run of six seconds is thirty intervals and likewise holds 29 records, each closed
    // by a bar.
    EXPECT_EQ(run.Checkpoints[0].DelayRecordNum, 9);
    EXPECT_EQ(run.Checkpoints[1].DelayRecordNum, 9);
    const std::vector<std::string> blocks = SplitNonEmpty(run.Stream, '#');
    // The stream has one block for each shadow item, closed by `#`, with the item's name and `=`
    // before its records.
    ASSERT_EQ(blocks.size(), items.size());
    EXPECT_TRUE(blocks.front().starts_with("cockpit=x"));
    EXPECT_EQ(std::ranges::count(blocks.front(), '|'), 29);

    // A run that is not the best leaves the file alone.
    Replays().StartNewRecord(items);
    RunFor(1);
    Replays().StopRecording(false);
    // The run was dropped by the call before, so a late call with true has nothing to write and
    // must not replace the file either.
    Replays().StopRecording(true);
    EXPECT_EQ(ReadFile().Stream, run.Stream);

    Race();
    ASSERT_TRUE(Load());
    Replays().StartAppPlayers();
    // The playback is compared at the moments noted in the run: `early` at 1 s, and `late` at 3 s,
    // which lies one second after the respawns and so shows that they cost the ghost no time.
    RunFor(1);
    EXPECT_NEAR(GhostPart("cockpit").Position().x, early.x, 0.1f);
    RunFor(2);
    EXPECT_NEAR(GhostPart("cockpit").Position().x, late.x, 0.3f);
    EXPECT_NEAR(GhostPart("cockpit").Position().y, late.y, 0.05f);
    // At the end of its run it stands.
    RunFor(4);
    const Vec3 end = GhostPart("cockpit").Position();
    RunFor(1);
    EXPECT_EQ(GhostPart("cockpit").Position(), end);
    Replays().StopPlayer();
    // The ghost is looked for only after frames have run, not straight after the stop.
    RunFrames();
    EXPECT_FALSE(Ghost());
}

TEST_F(GhostTest, PlaysRecordByRecordHidesWhatBrokeAndJumpsAtARespawn) {
    // Each record is x, y, rotation and state: x200;y50;r90 stands for 2, 0.5 and 90 degrees. The
    // checkpoint takes effect after two records and moves the ghost to x = 50.
    WriteFile(
        ReplayFile::Encode(Run("cockpit=x0;y0;r0;s0;|x100;y0;r90;s0;|x200;y50;r90;s0;|#"
                               "battery=x150;y-100;r0;s0;|x150;y-100;r0;s1;|x150;y-100;r0;s0;|#",
                               {{2, 5000, 0}})));
    ASSERT_TRUE(Load());
    Object& cockpit = GhostPart("cockpit");
    const Object& battery = GhostPart("battery");
    // A second without a start must not use up any records, so the ghost still stands at its
    // starting point.
    RunFor(1);
    EXPECT_EQ(Ghost()->Position(), Vec3(-5, 0, 0));

    Replays().StartAppPlayers();
    // The first 0.2 s lead to the first record, at x = 0, and the next 0.2 s to the second, at x =
    // 1. At 0.3 s the cockpit is half way, near 0.5.
    RunFor(0.3);
    EXPECT_GT(cockpit.LocalPosition().x, 0.3f);
    EXPECT_LT(cockpit.LocalPosition().x, 0.6f);
    RunFor(0.2);
    // At 0.5 s two records of 0.2 s are over, so the checkpoint has moved the ghost itself, while
    // the parts keep their places relative to it.
    EXPECT_EQ(Ghost()->Position(), Vec3(50, 0, 0));
    EXPECT_FALSE(battery.IsActive());

    Replays().PausePlayers();
    const Vec3 paused = cockpit.LocalPosition();
    RunFor(0.5);
    EXPECT_EQ(cockpit.LocalPosition(), paused);
    // The same call starts and resumes: the playback goes on from 0.5 s and reaches the last
    // record instead of beginning again.
    Replays().StartAppPlayers();
    RunFor(1);
    EXPECT_NEAR(cockpit.LocalPosition().x, 2, 1e-4f);
    EXPECT_NEAR(cockpit.LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(cockpit.LocalAngle(), 90, 1e-3f);
    // The last record of the battery has state 0 again, but a part that was once hidden as broken
    // does not come back.
    EXPECT_FALSE(battery.IsActive());
}

TEST_F(GhostTest, AStreamOfAnotherRoverLeavesTheGhostStandingStill) {
    // The ghost is built from the rover in the file, which has no `wing`. One name without a part
    // spoils the whole stream, so the valid record of the cockpit, nine units ahead, is not played
    // either.
    WriteFile(ReplayFile::Encode(Run("cockpit=x900;y0;r0;s0;|#wing=x0;y0;r0;s0;|#")));
    ASSERT_TRUE(Load());
    EXPECT_TRUE(log.Has("Absent shadow item: wing"));
    EXPECT_TRUE(log.Has("RoverShadowPlayer.InitPlayer: Deserialization has a problem"));
    const Vec3 built = GhostPart("cockpit").LocalPosition();
    Replays().StartAppPlayers();
    RunFor(1);
    EXPECT_EQ(GhostPart("cockpit").LocalPosition(), built);
}

TEST_F(GhostTest, AnUnreadableRecordStopsTheGhostAndNotTheRace) {
    // The rotation of the second record is not a number. The file still loads, and within a second
    // of playback the ghost is switched off and the fault logged, with nothing thrown into the
    // race.
    WriteFile(ReplayFile::Encode(Run("cockpit=x0;y0;r0;s0;|x100;y0;rfast;s0;|#")));
    ASSERT_TRUE(Load());
    Replays().StartAppPlayers();
    RunFor(1);
    EXPECT_TRUE(log.Has("The ghost has a record that cannot be read"));
    EXPECT_FALSE(Ghost()->IsActive());
}

TEST_F(GhostTest, ARunTooLongToBeReadBackLeavesTheEarlierGhost) {
    WriteFile("earlier");
    // The item takes its name from the object, and the name goes into the stream, so the name
    // alone makes the run too long without a single record.
    Object& giant = Object::Create(std::string(ReplayFile::kLongestRecord, 'g'));
    Replays().StartNewRecord({giant.Add<RoverShadowBaseItem>()});
    Replays().StopRecording(true);
    EXPECT_TRUE(log.Has("so the earlier one stays"));
    EXPECT_EQ(Files::Read(ReplayController::LocalReplayPath()), "earlier");

    // Nor one that packs into more than is read.
    std::string noise(ReplayFile::kSizeLimit * 3 / 2, 'a');
    RandomSource random(1);
    for (char& letter : noise) letter = static_cast<char>('a' + random.Index(26));
    EXPECT_THROW(ReplayFile::Encode({.Stream = noise}), ReplayFile::TooLong);
}

TEST_F(GhostTest, EachKindOfItemWritesItsOwnEntriesAndReplaysThem) {
    // The same part twice: one is recorded, and the other replays the record.
    struct Pieces {
        // Members are initialised in the order of declaration, so the root has to stay first and
        // the airbag ahead of its sprite.
        Object& root = Object::Create("Part");
        Object& tyre = root.AddChild("Tyre");
        Object& hub = root.AddChild("Hub");
        Object& blades = root.AddChild("Blades");
        Object& airbag = root.AddChild("Airbag");
        SpriteRenderer& bag = Track::AddSprite(airbag, "track/coin", {0, 0}, Presets::SortingPresets::kTrack);
        Object& on = root.AddChild("On");
        Object& off = root.AddChild("Off");
    };
    Pieces real, ghost;
    // Both copies get the same items in the same order, which lets a record of one be replayed by
    // the item at the same index of the other.
    const auto items = [](Pieces& part) {
        return std::vector<RoverShadowBaseItem*>{
            &part.root.Add<RoverShadowWheelWithHubItem>(nullptr, RoverShadowSimpleWheelItem::Wheels{part.tyre},
                                                        &part.hub),
            &part.blades.Add<RoverShadowPropellerItem>(&part.root, &part.blades),
            &part.airbag.Add<RoverShadowAirbagItem>(&part.root, std::vector<Ref<SpriteRenderer>>{part.bag}),
            &part.on.Add<RoverShadowToggleItem>(&part.root, &part.on, &part.off)};
    };
    real.tyre.SetLocalAngle(30);
    real.hub.SetLocalAngle(45);
    real.blades.SetLocalEulerAngles({60, 0, 0});
    real.bag.SetSize({1.2f, 0.8f});
    real.bag.Owner().SetLocalPosition(Vec2(0.5f, -0.25f));
    real.bag.Owner().SetLocalAngle(10.5f);
    // An object on this layer is recorded as broken, which is the s1 in the entry for `Part+On`.
    real.on.SetLayer(Presets::LayerPresets::BrokenRoverPhysicParts);

    std::vector<std::string> records;
    for (const RoverShadowBaseItem* item : items(real)) {
        // Angles and sizes of the moving pieces are written in hundredths: the tyre's 30 degrees
        // become w3000, and the bag's width of 1.2 becomes 120 after its index 0.
        records.push_back(item->ItemName() + "=" + item->ParamsToString(item->TakeParams()));
    }
    // The cockpit stays in sight, whatever its layer.
    Object& cockpit = Object::Create("Cockpit");
    cockpit.SetLayer(Presets::LayerPresets::BrokenRoverPhysicParts);
    auto& cockpitItem = cockpit.Add<RoverShadowBaseItem>();
    cockpitItem.SetIsCockpit(true);
    EXPECT_EQ(cockpitItem.ParamsToString(cockpitItem.TakeParams()), "x0;y0;r0;s0;");
    EXPECT_THAT(records, testing::ElementsAre("Part=x0;y0;r0;s0;0w3000;h4500;", "Part+Blades=x0;y0;r0;s0;p6000;",
                                              "Part+Airbag=x0;y0;r0;s0;a0120a080;aP050aP0-25;aR01050;",
                                              "Part+On=x0;y0;r0;s1;t0;"));

    const std::vector<RoverShadowBaseItem*> replaying = items(ghost);
    // The last item is left out, because it recorded its toggle as off and gets a handwritten
    // record below to show the other case.
    for (std::size_t index = 0; index + 1 < replaying.size(); ++index) {
        // `MakeSequence` takes the records alone, so the name and the `=` are cut off; 0.2 is the
        // length of a record in seconds.
        replaying[index]->MakeSequence(records[index].substr(records[index].find('=') + 1), 0.2f);
    }
    // A boost that was on.
    replaying.back()->MakeSequence("x0;y0;r0;s0;t1;", 0.2f);
    RunFor(0.3);
    EXPECT_NEAR(ghost.tyre.LocalAngle(), 30, 1e-3f);
    EXPECT_NEAR(ghost.hub.LocalAngle(), 45, 1e-3f);
    EXPECT_NEAR(ghost.blades.LocalEulerAngles().x, 60, 1e-3f);
    EXPECT_LT(glm::distance(ghost.bag.Size(), Vec2(1.2f, 0.8f)), 1e-4f);
    EXPECT_LT(glm::distance(Vec2(ghost.bag.Owner().LocalPosition()), Vec2(0.5f, -0.25f)), 1e-4f);
    EXPECT_NEAR(ghost.bag.Owner().LocalAngle(), 10.5f, 1e-3f);
    EXPECT_TRUE(ghost.on.IsActive() && !ghost.off.IsActive());
    // The end of the sequence turns the toggle off, even though its last record had it on.
    replaying.back()->OnSequenceComplete();
    EXPECT_TRUE(!ghost.on.IsActive() && ghost.off.IsActive());
}

TEST_F(GhostTest, ABadFileIsLoggedAndTheRaceGoesOnWithoutAGhost) {
    const auto pack = [](const std::string& json) { return Utils::ZipBase64Utils::ZipAndCodeString(json); };
    // Builds a file that is valid but for what the caller passes in, so each case below differs
    // from a good one in a single place.
    const auto record = [&](const std::string& rover,
                            const std::string& rest = R"("fixed_delta_time": 200, "skin": {})") {
        return pack(R"({"rover": )" + rover + R"(, "location": "l1_m1", "seed": 0, "stream": "cockpit=#",
                    "posX": 0, "posY": 0, "checkpoints": [], )" +
                    rest + "}");
    };
    const std::string cockpit = R"([{"ID": "part_terra_cockpit_basic", "name": "cockpit", "position": {"x": 0, "y": 0},
                                      "rotation": 0}])";
    // Shows that the template itself can be decoded; without this, the cases below could all fail
    // for a reason they share.
    ASSERT_TRUE(ReplayFile::Decode(record(cockpit)).Rover.size() == 1);

    const std::pair<const char*, std::string> files[] = {
        {"not Base64", "**not a ghost**"},
        {"not gzip", "aGVsbG8gd29ybGQ="},
        {"not JSON", pack("{\"rover\": [")},
        {"not an object", pack("[1, 2]")},
        {"no rover", pack(R"({"stream": ""})")},
        {"a rover of numbers", record("[1, 2]")},
        {"an unknown part", record(R"([{"ID": "part_made_up", "name": "x", "position": {"x": 0, "y": 0},
                                        "rotation": 0}])")},
        {"an unknown skin", record(cockpit, R"("fixed_delta_time": 200, "skin": {"Helm": "skin_made_up"})")},
        {"an unknown slot", record(cockpit, R"("fixed_delta_time": 200, "skin": {"Tail": "skin_made_up"})")},
        {"no length of a record", record(cockpit, R"("fixed_delta_time": 0, "skin": {})")},
        {"too long", std::string(ReplayFile::kSizeLimit + 1, 'A')},
    };
    for (const auto& [fault, text] : files) {
        SCOPED_TRACE(fault);
        // The log keeps growing from case to case, so each one is measured against the count
        // before it and must add exactly one warning.
        const int warnings = log.Count("The ghost file cannot be used");
        WriteFile(text);
        EXPECT_FALSE(Load());
        EXPECT_EQ(log.Count("The ghost file cannot be used"), warnings + 1);
    }

    // Neither a run of another mission nor a missing file says anything.
    const int warnings = log.Count("The ghost file cannot be used");
    // The file names `l1_m1` and decodes well, so after this choice it is merely a run of another
    // mission and is passed over in silence.
    Choose("l1_m2");
    WriteFile(record(cockpit));
    EXPECT_FALSE(Load());
    std::filesystem::remove(ReplayController::LocalReplayPath());
    EXPECT_FALSE(Load());
    EXPECT_EQ(log.Count("The ghost file cannot be used"), warnings);
}

}  // namespace
}  // namespace Testing
