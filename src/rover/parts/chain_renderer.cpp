/*
 * Adds up the scroll from speed and frame time, even while no line is attached; the line's shape
 * changes only when UpdateTrack is called.
 */
#include "rover/parts/chain_renderer.h"

#include "engine/scene/time.h"

namespace Quarn::Physics {

using namespace Engine;

void ChainRenderer::OnUpdate() {
    _lineOffset += Time::Delta() * _speed;
    if (!_trackLineRenderer) return;
    _trackLineRenderer->EditMaterial().Set("_Speed", _lineOffset);
    _trackLineRenderer->SetTextureOffset(_lineOffset);
}

void ChainRenderer::UpdateTrack() {
    if (!_trackLineRenderer || _visualPoints.empty()) return;
    LayLineThrough(*_trackLineRenderer, CollectTrackPoints(_visualPoints));
}

}  // namespace Quarn::Physics
