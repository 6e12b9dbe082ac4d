#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Engine {
class LineRenderer;
}

namespace Quarn::Physics {

/// A place that a drawn band or chain passes through. Components on the band's anchor objects offer it.
class ITrackPoint {
public:
    virtual Engine::Object* TargetPoint() const = 0;

protected:
    ~ITrackPoint() = default;
};

/// Several places that a band passes through one after another, such as the arc around a roller.
class ITrackPointWithChildren : public ITrackPoint {
public:
    virtual const std::vector<Engine::Ref<Engine::Object>>& ChildPoints() const = 0;

protected:
    ~ITrackPointWithChildren() = default;
};

/// The places a band passes through, anchor by anchor: all the points of an anchor that has several, else its one
/// point. An anchor that offers neither is skipped.
std::vector<Engine::Ref<Engine::Object>> CollectTrackPoints(const std::vector<Engine::Ref<Engine::Object>>& anchors);
/// Lays the line through where the points are now, in the line's own space. A point that is gone is left out.
void LayLineThrough(Engine::LineRenderer& line, const std::vector<Engine::Ref<Engine::Object>>& points);

}  // namespace Quarn::Physics
