#pragma once

#include <optional>

#include "engine/draw/virtual_camera.h"
#include "engine/reactive/event.h"

namespace Engine {

/// Steers the `Camera` on its object by the running virtual camera that was enabled last, after the late updates, and
/// eases over to the next one on unscaled time. While none is running the camera stays where it is.
class CameraBlender : public Component {
public:
    /// Raised in each frame after it has placed the camera, for what must keep exactly in step with it.
    Event<> Moved;

    /// For the changes from now on, in real seconds. 0 cuts.
    void SetBlendTime(float seconds) { _blendTime = seconds; }
    bool IsBlending() const { return _state.blend.has_value(); }
    /// The one that it shows or is heading for.
    VirtualCamera* Live() const { return _state.live; }

private:
    struct Transition {
        /// Goes on following its target while it is left. When absent, `fromPose` stands still.
        Ref<VirtualCamera> from;
        CameraPose fromPose;
        float duration = 0;
        float elapsed = 0;
    };
    struct State {
        Ref<VirtualCamera> live;
        std::optional<CameraPose> shown;
        std::optional<Transition> blend;
    };

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void SwitchTo(VirtualCamera& next);

    float _blendTime = 0;
    Transient<State> _state;
};

}  // namespace Engine
