#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/kinds/race_end_reason.h"
#include "engine/physics/body.h"
#include "rover/fake_rover_ports.h"
#include "rover/race/rover_black_box.h"
#include "support/ui_test.h"

namespace Testing {

/// A part on the garage's grid, by its centre. The grid reaches from (-5, -3.5) to (5, 3.5).
struct Placed {
    std::string name;
    std::string id;
    Engine::Vec2 at;
    int rotation = 0;
};
using Construction = std::vector<Placed>;

/// The rover of a new player:
///
///     cargo   cockpit cockpit   battery
///     rear    cockpit cockpit   front
///     rear_wheel                front_wheel
Construction BasicRover();
/// The same with more parts. One that has the name of a part of the basic rover replaces it.
Construction BasicRoverWith(const Construction& changes);

/// A new player in a running race, on real physics. The test lays the ground, builds a rover and holds the pedals
/// through `world`.
class RoverTest : public UiTest {
protected:
    RoverTest() { StartRace(); }

    /// Quits, and comes back to the same state on the same saves.
    void Restart();

    /// Grass from x = -40 to `length`, level at y = 0 up to x = 0 and from there at `height(x)`.
    static void LayGround(const std::function<float(float)>& height = {}, float length = 600);
    static Engine::Object& AddBlock(Engine::Vec2 centre, Engine::Vec2 size, int layer = 0);
    static Engine::Body& AddBall(Engine::Vec2 centre, Engine::Vec2 velocity, float mass = 5);
    /// Stores the construction, has the garage join it up, and builds it on the ground just before x = 0.
    static Quarn::Physics::RoverBlackBox& Build(const Construction& construction = BasicRover());
    /// The same for what the profile holds.
    static Quarn::Physics::RoverBlackBox& BuildStored();
    /// Touches the throttle for one frame, which starts the race and lets the rover go.
    void TapThrottle() {
        world->gas = true;
        RunFrames();
        world->gas = false;
    }
    /// Moves the rover from where it was built, and gives all of it a velocity.
    static void Launch(Engine::Vec2 offset, Engine::Vec2 velocity = {0, 0});

    static Quarn::Physics::RoverBlackBox& BlackBox() { return *Quarn::Physics::RoverBlackBox::Instance(); }
    /// Lost or not.
    static Quarn::Physics::RoverPhysicsElement& Part(const std::string& name);
    template <class Kind>
    static Kind& Part(const std::string& name) {
        return *Engine::Ref(Part(name).Owner().GetInChildren<Kind>());
    }
    static void Break(const std::string& name) { Part(name).BringDamageToPart(1e6f); }
    /// The names of the parts that are still in the rover.
    static std::vector<std::string> Attached();
    /// The health that all parts together have lost.
    static int Damage();
    static Engine::Vec2 Position() { return BlackBox().BlackBoxRigidbody()->Position(); }
    static Engine::Vec2 Velocity() { return BlackBox().BlackBoxRigidbody()->Velocity(); }
    /// Saves a picture around a point of the world.
    void Photograph(const std::string& name, Engine::Vec2 centre, float halfHeight = 3);

    FakeRoverPorts* world = nullptr;
    /// Why the race has failed.
    std::optional<Quarn::RaceEndReason> failure;

private:
    void StartRace();

    Engine::Subscription _watchingFailure;
};

}  // namespace Testing
