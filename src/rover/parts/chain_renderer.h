#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class LineRenderer;
}

namespace Quarn::Physics {

/// A point that a chain passes through.
class ITrackPoint {
public:
    virtual Engine::Object* TargetPoint() const = 0;

protected:
    ~ITrackPoint() = default;
};

/// Several points that a chain passes through, in order.
class ITrackPointWithChildren : public ITrackPoint {
public:
    virtual std::vector<Engine::Object*> ChildPoints() const = 0;

protected:
    ~ITrackPointWithChildren() = default;
};

/// Draws a chain as a line and runs its links along it at `Speed`, in tiles of its picture a second. Its line's
/// material reads how far the links have run as "_Speed".
class ChainRenderer : public Engine::Component {
public:
    ChainRenderer(Engine::LineRenderer& line, std::vector<Engine::Ref<Engine::Object>> visualPoints = {});

    /// Lays the line through the points of its objects: each gives the child points of its `ITrackPointWithChildren`,
    /// or else the target of its `ITrackPoint`, or else nothing.
    void UpdateTrack();

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    Engine::LineRenderer& Line() const { return *_trackLineRenderer; }

private:
    void OnUpdate() override;

    std::vector<Engine::Ref<Engine::Object>> _visualPoints;
    Engine::Ref<Engine::LineRenderer> _trackLineRenderer;
    float _lineOffset = 0;
    float _speed = 0;
};

}  // namespace Quarn::Physics
