#pragma once

#include "core/singletons/mb_singleton.h"
#include "engine/reactive/observable.h"

/// Turns the driver's three buttons into two smooth axes, once a frame while a mission's track is laid out.
class InputController : public CoreToolkit::MBSingleton<InputController> {
public:
    /// Raised in each frame in which a pedal is held, and in each frame after one in which the boost was.
    static Engine::Event<>& OnInputPressed();

    /// From -1 for the brake to 1 for the gas.
    Engine::Observable<float> HorizontalForce;
    /// Where that is heading: -1, 0 or 1.
    Engine::Observable<float> HorizontalForceTarget;
    /// From 0 to 1.
    Engine::Observable<float> BoostForce;

    /// Each moves its axis on by one frame.
    float GetHorizontalForce();
    float GetBoostForce();

private:
    void OnUpdate() override;

    float _xForce = 0;
    float _boostForce = 0;
    bool _boostPressed = false;
};
