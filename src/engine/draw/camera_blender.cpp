/*
 * In each frame the last member of the virtual camera roster drives the real camera. When that
 * member changes, SwitchTo sets up a transition, and Advance then mixes the two poses until its
 * time is up. The pose last shown is kept, so that the next blend can start from it.
 */
#include "engine/draw/camera_blender.h"

#include "engine/draw/camera.h"
#include "engine/draw/roster.h"
#include "engine/scene/time.h"

namespace Engine {

void CameraBlender::OnAttach() {
    Owner().GetOrAdd<Camera>();
}

void CameraBlender::OnEnable() {
    Roster<CameraBlender>::Join(*this, Phase::Cameras, &CameraBlender::Advance);
}

void CameraBlender::OnDisable() {
    Roster<CameraBlender>::Leave(*this);
}

void CameraBlender::Advance() {
    auto* camera = Owner().Get<Camera>();
    const auto& candidates = Roster<VirtualCamera>::Members();
    if (!camera || candidates.empty()) return _state.blend.reset();
    if (candidates.back() != Live()) SwitchTo(*candidates.back());

    CameraPose pose = Live()->Advance(camera->Aspect());
    if (auto& blend = _state.blend) {
        if (blend->from) blend->fromPose = blend->from->Advance(camera->Aspect());
        blend->elapsed += Time::RealDelta();
        // With a duration of 2 and 0.5 elapsed, the weight is 0.15625 rather than 0.25, so the
        // move starts gently.
        const float weight = glm::smoothstep(0.0f, blend->duration, blend->elapsed);
        pose = {Lerp(blend->fromPose.position, pose.position, weight), Lerp(blend->fromPose.size, pose.size, weight)};
        if (blend->elapsed >= blend->duration) blend.reset();
    }
    _state.shown = pose;
    Owner().SetPosition(pose.position);
    camera->SetSize(pose.size);
    Moved.Raise();
}

void CameraBlender::SwitchTo(VirtualCamera& next) {
    // Until a pose has been shown there is nothing to blend from, so the first camera cuts in.
    if (_state.shown && _blendTime > 0) {
        // An interrupted blend has no one camera to leave, so the new one starts from where it had got to.
        _state.blend = Transition{IsBlending() ? nullptr : Live(), *_state.shown, _blendTime};
    } else {
        _state.blend.reset();
    }
    // Must follow the transition above, which takes the camera being left from `Live()`.
    _state.live = next;
    next.Snap();
}

}  // namespace Engine
