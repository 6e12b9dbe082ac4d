#pragma once

#include "engine/draw/line_renderer.h"
#include "rover/parts/track_point.h"

namespace Quarn::Physics {

/// Draws a chain as a line through the points of its anchors, and runs it at `Speed` tiles a second. The scroll so far
/// is also the line's material value "_Speed", for a shader that moves the links itself.
class ChainRenderer : public Engine::Component {
public:
    /// Lays the line through the anchors' points, as many as they have now.
    void UpdateTrack();
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    std::vector<Engine::Ref<Engine::Object>> _visualPoints;
    Engine::Ref<Engine::LineRenderer> _trackLineRenderer;

private:
    void OnUpdate() override;

    float _lineOffset = 0;
    float _speed = 0;
};

}  // namespace Quarn::Physics
