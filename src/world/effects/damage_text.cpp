/*
 * Makes a damage number as a small physics body with a text and a box collider. Template sets the
 * layer collisions and builds the prototype, whose parts are added in OnAttach. Init pushes a copy
 * away and gives it its value and colour, and OnStart runs the tweens that end by destroying the
 * object. Init has to come before OnStart, because the fade starts from the colour that Init
 * stores.
 */
#include "world/effects/damage_text.h"

#include <cmath>

#include "core/presets/layer_presets.h"
#include "core/presets/sorting_presets.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/runtime.h"
#include "engine/text/world_text.h"
#include "engine/tween/tweens.h"

namespace Quarn {

using namespace Engine;
using namespace Presets;

namespace {

constexpr float kForce = 9;
// An exponent below 1 flattens the growth: ten times the damage gives only about 2.5 times the
// force.
constexpr float kForceExponent = 0.4f;
constexpr float kMaxTorque = 0.005f;

// With these, ten points of damage leave at about 4 m/s and turn by up to 40 degrees a second.
constexpr float kMass = 0.11f;
constexpr float kInertia = 0.00015f;
constexpr float kGravityScale = 0.12f;
constexpr float kDrag = 2;
constexpr float kTextSize = 0.6f;
constexpr Vec2 kBox{0.4f, 0.45f};

constexpr float kPopScale = 1.5f;
constexpr float kPopTime = 0.3f;
constexpr float kSettleTime = 0.1f;
constexpr float kHoldTime = 1;
constexpr float kFadeTime = 0.2f;

constexpr int kLayer = LayerPresets::DamageNumbers;
constexpr int kLayerCount = 32;
constexpr LayerMask kBouncesOff =
    MaskOf({kLayer, LayerPresets::TerrainGrass, LayerPresets::TerrainDirt, LayerPresets::TerrainDust});

}  // namespace

const DamageText& DamageText::Template() {
    Ref<DamageText>& kept = PerRun<Ref<DamageText>>();
    if (kept) return *kept;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // Each layer is set explicitly, on or off, so the result does not depend on how the
        // layer's pairs were set before.
        Engine::Physics::SetLayersCollide(kLayer, layer, HasLayer(kBouncesOff, layer));
    }
    kept = Object::CreateTemplate("DamageText").Add<DamageText>();
    return *kept;
}

void DamageText::OnAttach() {
    Owner().SetLayer(kLayer);
    // Starting from zero lets the first tween grow the number out of nothing.
    Owner().SetLocalScale(0.0f);
    _rb2d = Owner().Add<Body>();
    _rb2d->SetMass(kMass);
    _rb2d->SetInertia(kInertia);
    _rb2d->SetGravityScale(kGravityScale);
    _rb2d->SetDrag(kDrag, kDrag);
    _box = Owner().Add<BoxCollider>(kBox);
    _numbers = Owner().Add<WorldText>("", TextStyle{.size = kTextSize, .outline = 0.14f});
    _numbers->SetSortingLayer(SortingPresets::kOverlay);
    _numbers->SetMaterial(Material(Lighting::Unlit));
}

void DamageText::Init(Vec2 forceDirection, int value, Color color) {
    _startColor = color;
    _rb2d->AddForce(forceDirection * std::pow(static_cast<float>(value), kForceExponent) * kForce);
    _rb2d->AddTorque(CosmeticRandom().Range(-kMaxTorque, kMaxTorque));
    _numbers->SetText(std::to_string(value));
    _numbers->SetTint(color);
    // This must follow SetText, since it measures the text just written. Only the width changes,
    // so more digits get a wider box, while the height stays at the 0.45 of kBox.
    _box->SetSize({TextLayout::Measure(_numbers->Value(), _numbers->Style()).x, _box->Size().y});
}

// The steps take 0.3 + 0.1 + 1 + 0.2 seconds, so a number lives for about 1.6 seconds after it
// starts.
void DamageText::OnStart() {
    Tween::Sequence(*this)
        .Append(Tweens::Scale(Owner(), kPopScale, kPopTime))
        .Append(Tweens::Scale(Owner(), 1.0f, kSettleTime))
        .AppendInterval(kHoldTime)
        .Append(Tweens::Value<Color>(*this, _startColor, _startColor.WithAlpha(0), kFadeTime,
                                     [this](Color color) { _numbers->SetTint(color); }))
        .OnComplete([this] { Owner().Destroy(); });
}

}  // namespace Quarn
