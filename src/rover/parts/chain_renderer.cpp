#include "rover/parts/chain_renderer.h"

#include "engine/draw/line_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quarn::Physics {

using namespace Engine;

ChainRenderer::ChainRenderer(LineRenderer& line, std::vector<Ref<Object>> visualPoints)
    : _visualPoints(std::move(visualPoints)), _trackLineRenderer(line) {}

void ChainRenderer::OnUpdate() {
    _lineOffset += static_cast<float>(Time::Delta()) * _speed;
    _trackLineRenderer->EditMaterial().Set("_Speed", _lineOffset);
}

void ChainRenderer::UpdateTrack() {
    if (!_trackLineRenderer || _visualPoints.empty()) return;
    std::vector<Vec2> points;
    for (const auto& point : _visualPoints) {
        if (!point) continue;
        if (const auto* many = point->Get<ITrackPointWithChildren>()) {
            for (const Object* child : many->ChildPoints()) points.emplace_back(child->Position());
        } else if (const auto* one = point->Get<ITrackPoint>()) {
            points.emplace_back(one->TargetPoint()->Position());
        }
    }
    _trackLineRenderer->SetPoints(std::move(points));
}

}  // namespace Quarn::Physics
