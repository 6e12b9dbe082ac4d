/*
 * Measures the ride in each physics step, and decides from the mileage, once a frame, whether the
 * rover is stuck. The fixed step publishes the position and mileage first; the speed comes from
 * the distance to the position kept from the step before. The autopilot hands its braking to the
 * wheels and propellers, and leaving it brings the attached parts to rest.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/game_state/game_mode_manager.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "rover/parts/propeller.h"
#include "rover/ports.h"
#include "rover/race/rover_black_box.h"
#include "rover/wheels/wheel_part.h"

namespace Quarn::Physics {

using namespace Engine;
using GameModes::GameModeManager;

namespace {

constexpr float kKmhPerMetreASecond = 3.6f;
constexpr double kSpeedPrecision = 1e5;
/// The share of the way to the measured speed that the shown one goes in a second.
constexpr float kSpeedSmoothing = 5;
/// Nearer to the start than this, a rover that stands is not stuck.
constexpr float kStuckMinMileage = 10;
constexpr float kFinishBrakingDistance = 10;
/// A propeller ends the braking of the whole rover once it has covered this, in metres.
constexpr float kPropellerBrakingDistance = 1;

}  // namespace

void RoverBlackBox::OnFixedUpdate() {
    if (!_cockpit) return;
    const Vec3 position = _cockpit->Owner().Position();
    CockpitPosition.Set(position);
    RealMileage.Set(std::max((position.x - RoverTrackPort->StartTrackPosition().x) / METRIC_COEFF, 0.0f));
    MaxMileage.Set(std::max(MaxMileage.Value(), RealMileage.Value()));
    Altitude.Set(position.y / METRIC_COEFF);
    MeasureSpeed(Vec2(position) / METRIC_COEFF);
    MeasureWheels();
}

void RoverBlackBox::MeasureSpeed(Vec2 position) {
    // The first step has no earlier position and measures no movement, instead of a leap from the
    // origin.
    const Vec2 step = position - _previousPosition.value_or(position);
    _previousPosition = position;
    // Going 0.2 m forward in a step of 0.02 s is 10 m/s, shown as 36 km/h. The length counts
    // climbing too, while the sign comes from x alone.
    const float raw = Sign(step.x) * glm::length(step) / Time::FixedDelta() * kKmhPerMetreASecond;
    // Rounded in double: from about 168 km/h on, the scaled number passes 2^24, where a float no
    // longer holds every whole number.
    const auto rounded = static_cast<float>(std::nearbyint(raw * kSpeedPrecision) / kSpeedPrecision);
    RealSpeedGlobal.Set(Lerp(RealSpeedGlobal.Value(), rounded, kSpeedSmoothing * Time::FixedDelta()));
}

void RoverBlackBox::MeasureWheels() {
    // A rover that was built without wheels keeps what it showed.
    if (_roverWheels.empty()) return;
    float throttle = 0;
    float rpm = 0;
    float count = 0;
    for (const auto& wheel : _roverWheels) {
        if (!wheel->RPE().IsIntact()) continue;
        throttle += wheel->CurrentAcceleration();
        rpm += wheel->CurrentRPM();
        ++count;
    }
    // Lost wheels stay in the list but are not counted. When none is intact, both means drop to 0
    // instead of dividing by 0.
    RealAccelerate.Set(count > 0 ? throttle / count : 0);
    RealRPM.Set(count > 0 ? rpm / count : 0);
}

Vec2 RoverBlackBox::MaxPosition() const {
    return {MaxMileage.Value(), Owner().Position().y};
}

void RoverBlackBox::OnUpdate() {
    if (!_lastNonStuckPosition) return;
    const float mileage = RealMileage.Value();
    const float moved = std::abs(mileage - *_lastNonStuckPosition);
    // Getting free takes more distance than counts as movement before, so that rocking on the spot
    // does not switch the state to and fro. A rover stuck at 50 is free beyond 51.5 or below 48.5.
    if (_isRoverStuck) {
        if (moved <= StuckFinishDistance) return;
        _isRoverStuck = false;
        _lastNonStuckPosition = mileage;
        OnRoverStuck.Raise(false);
    } else if (mileage < kStuckMinMileage || GameModeManager::Instance()->State() != GameModeManager::GAME_RUNING) {
        OnRoverStuck.Raise(false);
    } else if (moved >= StuckStartDistance) {
        // The reference moves only here or on getting free, so slow creeping adds up: two moves of
        // 0.3 the same way make 0.6 and restart the timer.
        _stuckTimer = 0;
        _lastNonStuckPosition = mileage;
    } else {
        _stuckTimer += Time::Delta();
        if (_stuckTimer > StuckTimeBeforeStuckEvent) {
            _isRoverStuck = true;
            _stuckTimer = 0;
            OnRoverStuck.Raise(true);
        }
    }
}

void RoverBlackBox::SetAutopilotMode(RoverAutopilotMode mode) {
    // Asking for the current mode again does nothing, so the braking is not started anew.
    if (mode == _autopilotMode) return;
    switch (mode) {
        case RoverAutopilotMode::OnFinishBraking:
            for (const auto& wheel : _roverWheels) wheel->StartAutoBraking(kFinishBrakingDistance);
            for (const auto& part : _roverPhysicsModel) {
                if (auto* propeller = part->Owner().Get<RoverPartPropellerSpecialPhysics>())
                    propeller->StartAutoBraking(kPropellerBrakingDistance);
            }
            break;
        case RoverAutopilotMode::None: ResetPhysics(); break;
        default: throw std::out_of_range("mode");
    }
    _autopilotMode = mode;
}

void RoverBlackBox::ResetPhysics() {
    for (const auto& part : _roverPhysicsModel) {
        // A part may have several bodies, and one left moving would drag the others along.
        for (Body* body : part->Owner().GetAllInChildren<Body>()) {
            body->SetAngularVelocity(0);
            body->SetVelocity({0, 0});
        }
    }
}

}  // namespace Quarn::Physics
