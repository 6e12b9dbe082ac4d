/*
 * Lays out the start once, in OnAttach, and keeps what the base class asks for later. The colour
 * scheme and the decal list read members that OnAttach fills, so both hold nothing useful before
 * it has run.
 */
#include "world/platforms/start_obstacle.h"

#include "engine/draw/light.h"
#include "engine/draw/sprite_renderer.h"

using namespace Engine;

namespace Quarn::GameObstacles {
namespace {

constexpr Vec2 kShipPlace{-10.5f, 0};
constexpr float kTowerX = 6;
constexpr float kBeamY = 8;

}  // namespace

std::vector<BasePlatformObstacle::SchemeItem> StartObstacle::ColorScheme() const {
    return {{_ship, &View::ShipColor, false}, {_plaform, &View::StartPlatformColor, true}};
}

void StartObstacle::OnAttach() {
    _ship = {AddProp("track/start_ship", kShipPlace)};
    AddProp("track/start_ship_trim", kShipPlace, 1);
    _plaform = {AddDeck("track/start_deck", {0, 0})};
    AddDeck("track/start_trim", {0, 0}, 1);

    AddProp("track/gantry_beam", {0, kBeamY}, 2);
    // Mirrors one side onto the other: towers at x -6 and 6, lamps halfway in at -3 and 3.
    for (const float side : {-1.0f, 1.0f}) {
        AddProp("track/gantry_tower", {side * kTowerX, 0}, 3);
        SpriteRenderer& lamp = AddProp("track/gantry_lamp", {side * kTowerX / 2, kBeamY}, 1);
        lamp.SetMaterial(Material(Lighting::Unlit));
        lamp.Owner().Add<Light>(LightSettings{.color = Color::Hex(0xffedc2), .innerRadius = 6, .outerRadius = 13});
    }
    _biomeDecals = AddDecals({{-kTowerX - 1, 0}, {kTowerX + 0.8f, 0}});
}

}  // namespace Quarn::GameObstacles
