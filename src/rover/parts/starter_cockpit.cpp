/*
 * Runs a beacon of one lit sprite and three lights that fade together while their lamp turns. The
 * lamp starts on creation unless it is day, and both motions sit in one sequence, so losing the
 * part stops them with a single kill.
 */
#include "rover/parts/starter_cockpit.h"

#include "engine/draw/light.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "rover/ports.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;

namespace {

constexpr Color kBeaconColor = Color::Hex(0xffa04a);
constexpr LightSettings kGlow{.color = kBeaconColor, .innerRadius = 0.3f, .outerRadius = 2.5f};
constexpr LightSettings kCone{
    .color = kBeaconColor, .innerRadius = 1, .outerRadius = 6, .innerAngle = 25, .outerAngle = 70};
constexpr float kDefaultAnimationTime = 2;

// The cone is a child of the lamp, so turning the lamp sweeps it around while it keeps its own
// angle.
Light& AddCone(Object& lamp, float angle) {
    Object& cone = lamp.AddChild("Cone");
    cone.SetLocalAngle(angle);
    return cone.Add<Light>(kCone);
}

}  // namespace

RoverPartStarterCockpitSpecialPhysics::RoverPartStarterCockpitSpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part),
      _lampSprite(part.Get<SpriteRenderer>("beacon_lit")),
      _lights{part.Node("lamp").Add<Light>(kGlow), AddCone(part.Node("lamp"), 0), AddCone(part.Node("lamp"), 180)},
      _lampAnimationTime(part.Settings()["lampAnimationTime"].Float(kDefaultAnimationTime)) {
    _lampSprite->SetMaterial(Material(Lighting::Unlit));
}

void RoverPartStarterCockpitSpecialPhysics::OnCreate() {
    WhenLost([this] { SwitchLampOff(); });
    if (!RoverTrackPort->IsDay()) StartLamp();
}

void RoverPartStarterCockpitSpecialPhysics::StartLamp() {
    // Yoyo runs the fade back up, so a full blink takes twice the animation time, 4 seconds by
    // default.
    const Tween blink = Tweens::Value(*this, 1.0f, 0.0f, _lampAnimationTime, [this](float lit) { SetBrightness(lit); })
                            .SetEase(Ease::InOutCubic)
                            .SetLoops(Tween::kEndless, LoopType::Yoyo);
    // The first light must stay the glow, which sits on the lamp itself; a cone's owner would turn
    // that cone alone.
    Object& lamp = _lights.front()->Owner();
    const Tween turn = Tweens::Property(lamp, &Object::LocalAngle, &Object::SetLocalAngle, 360, 2 * _lampAnimationTime)
                           .SetEase(Ease::Linear)
                           .SetLoops(Tween::kEndless, LoopType::Incremental);
    // The turn also takes 4 seconds by default and starts 1 second in, when the eased fade is at
    // half brightness.
    _lampLightSequence = Tween::Sequence(*this).Insert(0, blink).Insert(_lampAnimationTime / 2, turn);
}

void RoverPartStarterCockpitSpecialPhysics::SwitchLampOff() {
    // The sequence has to stop first, or its next step would light the lamp again.
    _lampLightSequence.Kill();
    SetBrightness(0);
}

void RoverPartStarterCockpitSpecialPhysics::SetBrightness(float brightness) {
    _lampSprite->SetAlpha(brightness);
    for (const auto& light : _lights) light->settings.intensity = brightness;
}

}  // namespace Quarn::Physics
