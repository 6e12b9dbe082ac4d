#pragma once

#include <chrono>

#include "rover/parts/part_behaviour.h"

namespace Quarn::Physics {

/// A part with a countdown, after which it slowly destroys itself. Its node "blink" flashes while it counts.
class RoverPartCargoBombSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    using TimeSpan = std::chrono::duration<double>;

    explicit RoverPartCargoBombSpecialPhysics(const PartTemplate& part);

    void SetupProperties() override;
    /// The time left; whole seconds once it counts.
    const Engine::Observable<TimeSpan>& Timer() const { return _timer; }
    /// From the end of the countdown until the part has broken: the time is up and the part is destroying itself.
    const Engine::Observable<bool>& IsGoingOff() const { return _isGoingOff; }
    /// Only once.
    void StartTimer();
    /// Too late once the destruction has begun.
    void StopTimer();

private:
    void OnCreate() override;

    Engine::Routine CountDown();
    Engine::Routine DestroyPart();

    Engine::Ref<Engine::Object> _blink;
    Engine::Observable<TimeSpan> _timer;
    Engine::Observable<bool> _isGoingOff{false};
    float _boomAfter = 0;
    bool _started = false;
    Engine::RoutineHandle _coBombTimer;
};

}  // namespace Quarn::Physics
