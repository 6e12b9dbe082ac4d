/*
 * Creates two global lights on attach, both switched off, and later lights the one that suits the
 * current biome. Init uses the references that OnAttach fills, so it must come after it; called
 * again, it moves the light to the newly chosen biome.
 */
#include "world/light/light_controller.h"

#include "data/progress/current_biome.h"
#include "engine/draw/light.h"

using namespace Engine;

namespace {

constexpr Color kNightColor = Color::Hex(0xa79cd2);

Object& AddGlobalLight(Object& parent, const char* name, Color color) {
    Object& light = parent.AddChild(name);
    // Neither light shines until Init has chosen between them.
    light.SetActive(false);
    light.Add<Light>(LightSettings{.kind = LightSettings::Kind::Global, .color = color});
    return light;
}

}  // namespace

bool LightController::IsDay() {
    const Quarn::BiomeType biome = Quarn::Data::CurrentBiome();
    return biome != Quarn::BiomeType::Cave && biome != Quarn::BiomeType::Halloween;
}

void LightController::Init() {
    _dayGlobalLight->SetActive(IsDay());
    _nightGlobalLight->SetActive(!IsDay());
}

void LightController::OnAttach() {
    _dayGlobalLight = AddGlobalLight(Owner(), "DayLight", Color::White());
    _nightGlobalLight = AddGlobalLight(Owner(), "NightLight", kNightColor);
}
