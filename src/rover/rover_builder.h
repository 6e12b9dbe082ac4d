#pragma once

#include <vector>

#include "core/singletons/mb_singleton.h"
#include "rover/race/rover_physics_element.h"

namespace Quarn::Data::DataItem {
class RoverDataModelElement;
}

namespace Quarn::ReplaySystem {
class RoverShadowBaseItem;
struct ReplayStream;
}  // namespace Quarn::ReplaySystem

/// Turns the garage's construction into the race rover, and a ghost's record into its ghost.
class RoverBuilder : public CoreToolkit::MBSingleton<RoverBuilder> {
public:
    using Elements = std::vector<Engine::Ref<Quarn::Physics::RoverPhysicsElement>>;
    using ShadowItems = std::vector<Engine::Ref<Quarn::ReplaySystem::RoverShadowBaseItem>>;

    /// Newtons of break force for each point of two joined parts' mean durability.
    static constexpr float DEFAULT_CONNECT_FORCE_COEFF = 400;

    /// Replaces the rover that is there. After a checkpoint, the parts that were lost before it are left out.
    void BuildRealRover();
    /// Moves it to where the garage stands.
    void SetSpawnPositionRealRover();
    void ClearPhysicsModel();

    void DisablePhysics();
    void EnablePhysics();
    void TeleportRover(Engine::Vec3 position);
    /// Also stops the ghosts.
    void TurnOffElements();
    void TurnOnElements();
    /// Holds every part at its x.
    void FreezElements();
    void UnFreezElements();

    /// All that were built, lost or not, in the order of the construction.
    const Elements& GetPhysicsElements() const { return _roverPhysicsModel; }
    /// The mean of the parts' places in their container.
    Engine::Vec3 GetCenterOfRealRover() const;

    /// Builds the ghost under `parent`, and moves that to the record's start. A null record builds nothing.
    ShadowItems BuildShadowRover(const Quarn::ReplaySystem::ReplayStream* replayStream, Engine::Object& parent);
    /// At least one for each part.
    ShadowItems GetRoverRealShadowItems();

private:
    using Model = std::vector<Quarn::Data::DataItem::RoverDataModelElement>;

    void OnAttach() override;

    void CreatePhysicsElements(const Model& model);
    void ConnectPhysicsElements(const Model& model);
    std::vector<Engine::Body*> AllBodies() const;

    Engine::Ref<Engine::Object> _roverPhysicModelContainer;
    Elements _roverPhysicsModel;
    Engine::Ref<Quarn::Physics::RoverPhysicsElement> _cockpitPhEl;
};
