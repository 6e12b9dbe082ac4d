/*
 * Sets up the world that track tests race in. The constructor makes the canvas and a currency
 * counter, wires the ports and builds the scene. Lay then puts a background and a track into it,
 * and Race starts a new rover on them. Choose must come before Lay, which reads the current
 * mission, and Lay before Race.
 */
#include "data/catalogue/game_location_data_item.h"
#include "data/catalogue/game_mission_data_item.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/ui/canvas.h"
#include "rover/garage/rover_constructor.h"
#include "world/camera/background_parallax.h"
#include "world/layout/background_builder.h"
#include "world/layout/track_builder.h"
#include "world/ports.h"
#include "world/track/track_ports.h"
#include "world/track_test.h"
#include "world/world_scene.h"

namespace Testing {

using namespace Engine;
using namespace Quarn;
using CameraManagment::GameCameras;

namespace {

// Answers with the same slot for any currency, or with null once the Ref is empty.
struct OneCounter final : ICurrencySlots {
    explicit OneCounter(Object& object) : counter(object) {}
    UiRect* FindSlot(CurrencyTypes) override { return counter ? counter->Get<UiRect>() : nullptr; }
    void StopSlotAnimations(CurrencyTypes) override {}

    Ref<Object> counter;
};

}  // namespace

TrackTest::TrackTest() {
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    counter = UiRect::Create("Counter", &canvas).Place(Anchor::kTopLeft, {40, -40}, {320, 80}).Owner();
    // The ports are wired before the scene is built, so that they are there for whatever the scene
    // creates.
    CurrencySlotsPort.Wire<OneCounter>(*counter);
    Track::WireTrackPorts();
    BuildWorldScene();
}

void TrackTest::Choose(const std::string& missionId) {
    Data::CoreData::BasicUserProgress().UnlockMissions({missionId});
    Data::CoreData::BasicUserProgress().ChangeCompanyMission(missionId);
}

// Looks the mission up by the current ID at each call, so a reference kept across Choose still
// belongs to the former mission.
Data::ProfileItems::UserMission& TrackTest::Mission() {
    const auto& progress = Data::CoreData::BasicUserProgress();
    return *progress.CompanyMissions().Value().at(progress.CurrentMission()->ID);
}

void TrackTest::Lay(const std::string& document) {
    auto& parallax = *CameraManagment::Parallax::BackgroundParallax::Instance();
    // Clears the layers of an earlier Lay, which would otherwise stay behind the new ones.
    parallax.Clear();
    Instantiate(Track::BuildBackground(Track::PlanetLook(Mission().DataItem->BackgroundPrefabName())),
                &parallax.Owner());
    parallax.SetupProperties(Mission().Location->LayersSpeedCoeff(), Mission().Location->LayersAltitudeCoeff());
    RoverConstructor::Instance()->SetConstructorWorldPos({0, 0});
    // Init works on the prefab set here, so the two calls keep this order.
    Track().SetTrackPrefab(&Track::TrackBuilder::Build(Mission().ID, JsonReader::Parse(document, "track")));
    Track().Init();
    RunFrames();
}

// The entries are JSON objects separated by commas, without the brackets; an empty string lays a
// track with no objects.
void TrackTest::LayFlat(const std::string& objects) {
    Lay(R"({"planet": "terra", "finish": 220, "terrain": [{"ground": "grass", "path": "0 0, 1 0"}], "objects": [)" +
        objects + "]}");
}

void TrackTest::Race(const Construction& rover) {
    Cameras().SelectCamera(GameCameras::Race);
    Track().SetTrackMode(Track::TrackMode::Level);
    // The constructor moves to the start or checkpoint before Build, so that the new rover appears
    // there.
    RoverConstructor::Instance()->SetConstructorWorldPos(Track().GetCheckpointRespawnPosition());
    Cameras().SetCameraTarget(GameCameras::Race, &Build(rover).Owner());
    if (Track().HasActiveCheckpoint()) Track().ApplyCheckpointCoins();
    // An earlier attempt may have ended with the gas held, which would drive the new rover off.
    world->gas = false;
    RunFrames(2);
}

void TrackTest::DriveTo(float x) {
    world->gas = true;
    // An expectation does not leave the function, so the gas is released even when the rover is
    // stuck.
    EXPECT_TRUE(RunUntil([x] { return Position().x > x; }, 90)) << "stuck at " << Position().x;
    world->gas = false;
}

}  // namespace Testing
