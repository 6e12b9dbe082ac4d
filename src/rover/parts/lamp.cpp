/*
 * Makes a lamp flicker after a hit by averaging random intensities over a sliding window of
 * frames. The window is fed while the part is intact, but its average reaches the lights and the
 * beam only while blinking is on. A hit switches blinking on with a shorter window, and a timer
 * restores the old one. Losing the part empties the window and puts the lamp out.
 */
#include "rover/parts/lamp.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/draw/light.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/reactive/timers.h"
#include "rover/ports.h"
#include "rover/race/rover_black_box.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;

namespace {

constexpr Color kLampColor = Color::Hex(0xfff3c9);
constexpr LightSettings kGlow{.color = kLampColor, .innerRadius = 1, .outerRadius = 5};
constexpr LightSettings kCone{
    .color = kLampColor, .innerRadius = 7, .outerRadius = 20, .innerAngle = 35, .outerAngle = 75};

}  // namespace

RoverPartLampSpecialPhysics::RoverPartLampSpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part),
      roverLight(part.Node("lamp").Add<Light>(kGlow)),
      bgLight(part.Node("lamp").Add<Light>(kCone)),
      _beam(part.Get<SpriteRenderer>("beam")),
      _lens(part.Get<SpriteRenderer>("lens")) {
    _beam->SetMaterial(Material(Lighting::Unlit));
    _lens->SetMaterial(Material(Lighting::Unlit));
    const JsonReader settings = part.Settings();
    settings["minIntensity"].Into(minIntensity);
    settings["maxIntensity"].Into(maxIntensity);
    settings["smoothing"].Into(smoothing);
    settings["hitSmoothing"].Into(hitSmoothing);
    settings["hitDelay"].Into(hitDelay);
}

void RoverPartLampSpecialPhysics::OnCreate() {
    // Kept because a hit overwrites `smoothing`, and the timer needs the configured value back.
    _startSmoothing = smoothing;
    _beam->Owner().SetActive(!RoverTrackPort->IsDay());
    WhenLost([this] { DisableLamp(); });
}

void RoverPartLampSpecialPhysics::OnEnable() {
    _whileEnabled += RPE().Damaged.Subscribe([this](RoverPhysicsElement&, int) { Flicker(); });
}

void RoverPartLampSpecialPhysics::OnUpdate() {
    if (!RPE().IsIntact()) return;
    // A loop, since the window can shrink at once: going from 25 to 5 drops 21 samples, and the
    // new one makes 5. The floor of 1 keeps a setting of 0 from popping an empty queue.
    while (std::ssize(_smoothQueue) >= std::max(smoothing, 1)) {
        _lastSum -= _smoothQueue.front();
        _smoothQueue.pop_front();
    }
    _lastSum += _smoothQueue.emplace_back(CosmeticRandom().Range(minIntensity, maxIntensity));
    if (!_enableBlinking) return;
    // The sample just added means that the size is at least 1 here.
    const float intensity = _lastSum / static_cast<float>(_smoothQueue.size());
    roverLight->settings.intensity = bgLight->settings.intensity = intensity;
    _beam->SetAlpha(Clamp01(intensity));
}

void RoverPartLampSpecialPhysics::Flicker() {
    if (!RPE().IsIntact()) return;
    smoothing = hitSmoothing;
    _enableBlinking = true;
    Keep(Timers::After(hitDelay, [this] {
        _enableBlinking = false;
        smoothing = _startSmoothing;
    }));
}

void RoverPartLampSpecialPhysics::DisableLamp() {
    ResetFlickering();
    _enableBlinking = false;
    if (!RoverBlackBox::Instance()) return;
    roverLight->SetEnabled(false);
    bgLight->SetEnabled(false);
    _beam->SetEnabled(false);
    _lens->SetEnabled(false);
}

void RoverPartLampSpecialPhysics::ResetFlickering() {
    // The queue and its running sum must be reset together, or later averages would carry samples
    // that are gone.
    _smoothQueue.clear();
    _lastSum = 0;
}

}  // namespace Quarn::Physics
