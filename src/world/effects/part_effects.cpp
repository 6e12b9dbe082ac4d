#include "world/effects/part_effects.h"

#include "engine/draw/sprite_renderer.h"
#include "rover/templates/part_template.h"
#include "world/effects/damage_text.h"
#include "world/effects/part_damage_shine_fx.h"
#include "world/effects/part_damage_spawner_fx.h"
#include "world/effects/wheel_sprays.h"

namespace Quarn::FX {

using namespace Engine;

void PartEffects::AddEffects(const PartTemplate& part) {
    part.Root().Add<PartDamageShineFX>(part.Element(), part.Sprites());
    AddWheelEffects(part);
}

void PartEffects::AddDamageNumbers(Object& part, bool isWheel) {
    if (isWheel) {
        part.Add<WheelPartDamageSpawnerFX>().Prototype = DamageText::Template();
    } else {
        part.Add<DefaultPartDamageSpawnerFX>().Prototype = DamageText::Template();
    }
}

}  // namespace Quarn::FX
