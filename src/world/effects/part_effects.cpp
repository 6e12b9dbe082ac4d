#include "world/effects/part_effects.h"

#include "core/presets/sorting_presets.h"
#include "engine/draw/sprite_renderer.h"
#include "rover/templates/part_template.h"
#include "world/decoration/snow_impact_particle_system.h"
#include "world/effects/damage_text.h"
#include "world/effects/part_damage_shine_fx.h"
#include "world/effects/part_damage_spawner_fx.h"

namespace Quarn::FX {

using namespace Engine;

void PartEffects::AddEffects(const PartTemplate& part) {
    part.Root().Add<PartDamageShineFX>(part.Element(), part.Sprites());
    // A roof that throws back what hits it sprays splinters of its glass.
    if (Object* roof = part.FindNode("roof_shards"))
        AddIceShards(*roof, {1.2f, 0.3f}, Presets::SortingPresets::kEffects);
}

void PartEffects::AddDamageNumbers(Object& part, bool isWheel) {
    if (isWheel) {
        part.Add<WheelPartDamageSpawnerFX>().Prototype = DamageText::Template();
    } else {
        part.Add<DefaultPartDamageSpawnerFX>().Prototype = DamageText::Template();
    }
}

}  // namespace Quarn::FX
