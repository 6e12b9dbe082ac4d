/*
 * Carries out what the rover tests share: starting a race on fake ports, laying ground and
 * obstacles, building a rover and asking about its parts. A construction is turned into the stored
 * form, saved to the progress and built from there, so tests take the path of a saved rover.
 * StartRace serves both the constructor and Restart, and sets `world` and `failure` anew.
 */
#include "core/presets/layer_presets.h"
#include "core/presets/sorting_presets.h"
#include "data/game_state/fake_game_modes.h"
#include "data/progress/user_profile.h"
#include "data/progress_test.h"
#include "engine/draw/camera.h"
#include "engine/draw/line_renderer.h"
#include "engine/physics/collider.h"
#include "rover/garage/rover_constructor.h"
#include "rover/rover_builder.h"
#include "rover/rover_test.h"

namespace Testing {

using namespace Engine;
using namespace Quarn;
using Quarn::Physics::RoverBlackBox;
using Quarn::Physics::RoverPhysicsElement;

// The order matters: ghost tests pick parts by index and expect the cockpit first, and others
// compare attached names in this order.
Construction BasicRover() {
    return {{"cockpit", "part_terra_cockpit_basic", {0, -1.5f}},
            {"rear", "part_terra_frame_basic", {-1.5f, -2}},
            {"front", "part_terra_frame_basic", {1.5f, -2}},
            {"rear_wheel", "part_terra_wheel_basic", {-1.5f, -3}},
            {"front_wheel", "part_terra_wheel_basic", {1.5f, -3}},
            {"battery", "part_terra_battery_basic", {1.5f, -1}},
            {"cargo", "pp_crate", {-1.5f, -1}}};
}

Construction BasicRoverWith(const Construction& changes) {
    Construction rover = BasicRover();
    for (const Placed& change : changes) {
        // A replaced part keeps its place in the list but takes everything else from the change,
        // also the rotation. A new name goes to the end.
        const auto old = std::ranges::find(rover, change.name, &Placed::name);
        (old == rover.end() ? rover.emplace_back() : *old) = change;
    }
    return rover;
}

void RoverTest::StartRace() {
    Presets::SortingPresets::Install();
    LoadShippedData();
    StartProgress();
    world = &FakeRoverPorts::Wire();
    FakeGameModes::Wire();
    FakeGameModes::EnterRace();
    failure.reset();
    _watchingFailure = GameModes::GameModeManager::Instance()->OnGameStateChangeAction.Subscribe(
        [this](auto, const GameModes::BaseGameModeStateContext* context) {
            // Other contexts leave `failure` as it is, so it outlasts later state changes; a
            // second fail would overwrite it.
            if (const auto* fail = dynamic_cast<const GameModes::FailStateContext*>(context)) failure = fail->Reason;
        });
}

void RoverTest::Restart() {
    RestartEngine();
    StartRace();
}

void RoverTest::LayGround(const std::function<float(float)>& height, float length) {
    std::vector<Vec2> points{{-40, 0}};
    // One point each half metre, so finer shapes are lost and a sudden step becomes a ramp. The
    // stretch from x = -40 is a single segment, level only if `height(0)` is 0.
    for (float x = 0; x <= length; x += 0.5f) points.emplace_back(x, height ? height(x) : 0);
    Object& ground = Object::Create("Ground");
    ground.SetLayer(Presets::LayerPresets::TerrainGrass);
    ground.Add<ChainCollider>(points).SetMaterial(std::make_shared<PhysicsMaterial>("Grass", 1.0f));
    auto& line = ground.Add<LineRenderer>();
    line.SetPoints(points);
    line.SetTint(Color::Hex(0x3fae3a));
}

Object& RoverTest::AddBlock(Vec2 centre, Vec2 size, int layer) {
    Object& block = Object::Create("Block");
    block.SetLayer(layer);
    block.SetPosition(centre);
    block.Add<BoxCollider>(size);
    return block;
}

Body& RoverTest::AddBall(Vec2 centre, Vec2 velocity, float mass) {
    Object& ball = Object::Create("Ball");
    ball.SetPosition(centre);
    auto& body = ball.Add<Body>();
    body.SetMass(mass);
    body.SetVelocity(velocity);
    ball.Add<CircleCollider>(0.2f);
    return body;
}

RoverBlackBox& RoverTest::Build(const Construction& construction) {
    Backend::StoredRover stored;
    for (const Placed& part : construction) {
        // The id comes first here, but second in Placed. Both are strings, so a mix-up would still
        // compile.
        stored.push_back({part.id, part.name, FloatRounding::ToSubclassPositionFromV3(part.at), part.rotation});
    }
    Data::CoreData::BasicUserProgress().SaveCompanyRoverConstruction(stored);
    Data::CoreData::BasicUserProfile().RoverDataModel.Force(std::nullopt);
    return BuildStored();
}

RoverBlackBox& RoverTest::BuildStored() {
    RoverBuilder::Instance()->BuildRealRover();
    RoverBuilder::Instance()->SetSpawnPositionRealRover();
    return BlackBox();
}

void RoverTest::Launch(Vec2 offset, Vec2 velocity) {
    RoverBuilder& builder = *RoverBuilder::Instance();
    // Counted from the garage's container and not from where the rover is now, so launches do not
    // add up: 30 and then 31 moves it on by 1 m.
    builder.TeleportRover(RoverConstructor::Instance()->RoverConstructorContainerPosition() + Vec3(offset, 0));
    for (Body* body : builder.Owner().GetAllInChildren<Body>()) body->SetVelocity(velocity);
}

RoverPhysicsElement& RoverTest::Part(const std::string& name) {
    // This list keeps lost parts, unlike the one that Attached reads. The first match wins, so
    // names have to be unique.
    for (const auto& part : RoverBuilder::Instance()->GetPhysicsElements()) {
        if (part->Name() == name) return *part;
    }
    throw std::out_of_range("The rover has no part " + name);
}

std::vector<std::string> RoverTest::Attached() {
    std::vector<std::string> names;
    for (const auto& part : BlackBox().GetRoverPhysicsModel()) names.push_back(part->Name());
    return names;
}

int RoverTest::Damage() {
    int lost = 0;
    for (const auto& part : RoverBuilder::Instance()->GetPhysicsElements()) {
        // Lost parts count too, and so does a raised maximum: 22 of 25 and 59 of 60 make 4.
        lost += part->MaxHealth() - part->Health().Value();
    }
    return lost;
}

void RoverTest::Photograph(const std::string& name, Vec2 centre, float halfHeight) {
    Object& object = Object::Create("Camera");
    object.SetPosition(centre);
    auto& camera = object.Add<Camera>();
    camera.SetSize(halfHeight);
    camera.SetBackground(Color::Hex(0x9fd4e8));
    Screenshot(name);
    // Removed at once, so that the camera does not stay in the scene for the frames that follow.
    object.DestroyNow();
}

}  // namespace Testing
