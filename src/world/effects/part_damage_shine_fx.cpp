/*
 * Flashes a part's sprites on damage through a routine that sets a shader value to 1 and then back
 * to 0.
 */
#include "world/effects/part_damage_shine_fx.h"

#include "engine/draw/sprite_renderer.h"
#include "rover/race/rover_physics_element.h"

namespace Quarn::FX {

using namespace Engine;

namespace {

constexpr float kRestTime = 0.4f;

}  // namespace

void PartDamageShineFX::OnEnable() {
    _whileEnabled += _rpe->Damaged.Subscribe([this](Physics::RoverPhysicsElement&, int) {
        // Hits during the flash or the rest after it are dropped, so flashes start at least 0.1 +
        // 0.4 = 0.5 seconds apart.
        if (!_coShine.IsRunning()) _coShine = StartRoutine(Shine());
    });
}

void PartDamageShineFX::OnDisable() {
    _whileEnabled.Clear();
    _coShine.Stop();
    // A routine stopped in mid-flash never reaches its own reset, and the sprites would stay lit.
    SetShine(0);
}

Routine PartDamageShineFX::Shine() {
    SetShine(1);
    co_await Seconds(ShineDuration);
    SetShine(0);
    co_await Seconds(kRestTime);
}

void PartDamageShineFX::SetShine(float shine) {
    for (const Ref<SpriteRenderer>& sprite : _spritesToShine) {
        if (sprite) sprite->EditMaterial().Set("_DamageShine", shine);
    }
}

}  // namespace Quarn::FX
