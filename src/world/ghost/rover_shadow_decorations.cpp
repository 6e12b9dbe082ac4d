/*
 * Animates the parts of a ghost whose motion is worked out on the spot: a chain that runs at a
 * fixed speed, and a belt that follows a wheel's rotation and is laid through its points again
 * each frame.
 */
#include "world/ghost/rover_shadow_decorations.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "rover/parts/track_point.h"

using namespace Engine;

namespace Quarn::ReplaySystem {

// The step is scaled by the frame's time: at the default speed of -8, a frame of 0.02 s shifts the
// texture by -0.16.
void RoverShadowChainItem::OnUpdate() {
    if (_lineRenderer)
        _lineRenderer->SetTextureOffset(_lineRenderer->TextureOffset() + Time::Delta() * static_cast<float>(_speed));
}

}  // namespace Quarn::ReplaySystem

RoverShadowTrackItem::RoverShadowTrackItem(LineRenderer* belt, Object* wheel, Points trackPoints,
                                           float rotationMultiplier)
    : _trackLineRenderer(belt),
      _wheel(wheel),
      _trackPoints(std::move(trackPoints)),
      _rotationMultiplier(rotationMultiplier) {}

// After the ghost has been moved for this frame, or the belt would trail its rollers.
void RoverShadowTrackItem::OnLateUpdate() {
    if (!_trackLineRenderer || !_wheel) return;
    const float angle = _wheel->LocalEulerAngles().z;
    // The first frame measures from zero. When the angle wraps, say from 350 to 10, the difference
    // is -340 instead of 20; at the default multiplier of 0.25 these are -85 and 5 tiles, both
    // whole, so the picture does not jump.
    const float turned = angle - std::exchange(_oldRotationZ, angle);
    _trackLineRenderer->SetTextureOffset(
        std::fmod(_trackLineRenderer->TextureOffset() + turned * _rotationMultiplier, 1.0f));

    Quarn::Physics::LayLineThrough(*_trackLineRenderer, _trackPoints);
}
