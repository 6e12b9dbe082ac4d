#pragma once

#include <map>

#include "data/catalogue/catalogue_kinds.h"
#include "engine/reactive/event.h"
#include "engine/scene/object.h"

namespace Quarn::Track {

/// A marker with a look for each biome. It takes the chosen mission's when it is created.
class TrackPointer : public Engine::Component {
public:
    /// The visuals start hidden. A marker without any keeps the look it was given.
    using Visuals = std::map<BiomeType, Engine::Ref<Engine::Object>>;

    explicit TrackPointer(Visuals visuals = {}) : _visuals(std::move(visuals)) {}

    /// Shows nothing for a biome without a visual.
    void SetBiome(BiomeType biome);

private:
    void OnCreate() override;

    Visuals _visuals;
    Engine::Ref<Engine::Object> _currentContainer;
};

/// A marker that stands on the ground at a distance that the player once reached.
class GroundedTrackPointer : public TrackPointer {
public:
    /// The ground is searched this far above and below the point.
    static constexpr float GroundRaycastDistance = 100;

    GroundedTrackPointer(Visuals visuals, bool isDisableRotation)
        : TrackPointer(std::move(visuals)), _isDisableRotation(isDisableRotation) {}

    /// It has been put on the ground and shown.
    Engine::Event<> Placed;

    /// Hides it until `PutOnPosition`.
    void Prepare(Engine::Vec2 position, bool waitingForShow);
    bool WaitingForShow() const { return _waitingForShow; }
    Engine::Vec2 PointerPosition() const { return _pointerPosition; }
    /// Over a gap it stays hidden.
    void PutOnPosition();

private:
    void OnCreate() override {}

    bool _isDisableRotation;
    bool _waitingForShow = false;
    Engine::Vec2 _pointerPosition{0};
};

}  // namespace Quarn::Track
