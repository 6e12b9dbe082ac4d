/*
 * Gathers a band's points from its anchors and draws a line through them. Positions are read at
 * the call, so the line has to be laid again once the points move.
 */
#include "rover/parts/track_point.h"

#include "engine/draw/line_renderer.h"

namespace Quarn::Physics {

using namespace Engine;

std::vector<Ref<Object>> CollectTrackPoints(const std::vector<Ref<Object>>& anchors) {
    std::vector<Ref<Object>> points;
    for (const Object* anchor : anchors) {
        if (!anchor) continue;
        // The interface with children is asked for first because it is also an `ITrackPoint`; the
        // other order would take one point from an anchor that has several.
        if (const auto* several = anchor->Get<ITrackPointWithChildren>()) {
            points.insert(points.end(), several->ChildPoints().begin(), several->ChildPoints().end());
        } else if (const auto* one = anchor->Get<ITrackPoint>()) {
            points.emplace_back(one->TargetPoint());
        }
    }
    return points;
}

void LayLineThrough(LineRenderer& line, const std::vector<Ref<Object>>& points) {
    const bool isLocal = line.ShapeSpace() == Space::Local;
    std::vector<Vec2> places;
    places.reserve(points.size());
    for (const Object* point : points) {
        if (!point) continue;
        const Vec3 place = point->Position();
        places.emplace_back(isLocal ? line.Owner().InverseTransformPoint(place) : place);
    }
    line.SetPoints(std::move(places));
}

}  // namespace Quarn::Physics
