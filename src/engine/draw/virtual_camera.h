#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Engine {

/// Where a camera stands and how much it sees.
struct CameraPose {
    Vec2 position;
    /// Half the height of the view.
    float size = 5;
};

struct VirtualCameraSettings {
    /// Half the height of the view, in world units.
    float size = 5;
    /// From the followed object to the point that is kept in frame, in world units.
    Vec2 offset;
    /// Where that point sits on the screen, in 0..1 from the upper left corner.
    Vec2 screenPosition{0.5f};
    /// For each axis, the scaled seconds it takes to close all but a hundredth of the way to the target.
    Vec2 damping;
    /// How far it shakes at most, in world units, and about how many times a second.
    float noiseAmplitude = 0;
    float noiseFrequency = 12;
    /// A polygon in the world that the whole view stays inside. Empty for none.
    std::vector<Vec2> confines;
};

/// One way of framing the world. It draws nothing itself: a `CameraBlender` shows the one that was enabled last.
class VirtualCamera : public Component {
public:
    explicit VirtualCamera(VirtualCameraSettings initial = {}) : settings(std::move(initial)) {}

    /// Without a target it stays where its own object is.
    Object* Target() const { return _target; }
    /// A new target is framed at once, without damping.
    void Follow(Object* target);
    /// Skips the damping once, for when the target has jumped.
    void Snap() { _snap = true; }

    /// For the blender: moves its object for this frame, and returns the pose with the shake added.
    CameraPose Advance(float aspect);

    VirtualCameraSettings settings;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Object> _target;
    bool _snap = true;
};

}  // namespace Engine
