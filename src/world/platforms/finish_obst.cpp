/*
 * Ends the race when a rover part enters the gate, and lights the gate up. OnAttach builds the
 * trigger and sprites, keeping those to be tinted apart from those that glow. OnTriggerEnter plays
 * the animation and sets the FINISH state, while SetDefaultState returns the gate to its dim look.
 */
#include "world/platforms/finish_obst.h"

#include "data/game_state/game_mode_manager.h"
#include "engine/draw/light.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "rover/layer_helper.h"

using namespace Engine;
using Quarn::GameModes::GameModeManager;

namespace Quarn::GameObstacles {
namespace {

/// So tall that no jump clears it.
constexpr Vec2 kTriggerSize{FinishObst::kGateWidth, 200};
constexpr float kBannerY = 6.3f;
constexpr float kIdleLinesAlpha = 0.25f;
constexpr float kLitLinesAlpha = 0.75f;
constexpr char kActivity[] = "_Activity";

// Drives the shader's activity from 0 to 1, whatever its present value.
Tween LightUp(SpriteRenderer& renderer, float duration) {
    return Tweens::Value(renderer, 0.0f, 1.0f, duration,
                         [&renderer](float activity) { renderer.EditMaterial().Set(kActivity, activity); });
}

}  // namespace

void FinishObst::FinishAnimation() {
    _finishSequence.Kill();
    // The lines brighten from 0 to 0.25 seconds, the checker lights from 0.15 to 1.15, and the
    // poles from 0.25 to 1.0.
    _finishSequence = Tween::Sequence(*this)
                          .Append(Tweens::Value(*this, _linesSR->Tint().a, kLitLinesAlpha, 0.25f,
                                                [this](float alpha) { _linesSR->SetAlpha(alpha); }))
                          .Insert(0.15f, LightUp(*_checkerSR, 1));
    // Inserted into the same sequence, so that one Kill stops the pole lights too.
    for (const auto& line : _poleLines) _finishSequence.Insert(0.25f, LightUp(*line, 0.75f).SetEase(Ease::OutQuart));
}

void FinishObst::SetDefaultState() {
    // Killed first, since a running animation would go on raising the values reset below.
    _finishSequence.Kill();
    _linesSR->SetAlpha(kIdleLinesAlpha);
    _checkerSR->EditMaterial().Set(kActivity, 0.0f);
    for (const auto& line : _poleLines) line->EditMaterial().Set(kActivity, 0.0f);
    BasePlatformObstacle::SetDefaultState();
}

std::vector<BasePlatformObstacle::SchemeItem> FinishObst::ColorScheme() const {
    return {{_platformItems, &View::FinishPlatformColor, true}, {_otherItems, &View::FinishFlagColor, false}};
}

void FinishObst::OnAttach() {
    // Centred at half its size, the box has its lower left corner at the object's origin: the gate
    // spans x from 0 to kGateWidth, not to both sides of the object.
    Owner().Add<BoxCollider>(kTriggerSize, kTriggerSize / 2.0f).SetTrigger(true);

    const Vec2 middle(kGateWidth / 2, 0);
    Material glowing("finish_light");
    glowing.SetLightingMode(Lighting::Unlit);
    _platformItems = {AddDeck("track/finish_deck", middle)};
    AddDeck("track/finish_trim", middle, 1);
    _linesSR = AddProp("track/finish_lines", middle);
    // The lines, the checker and the pole lines are left out of ColorScheme, because the base
    // class would replace their unlit materials with the platform one.
    _linesSR->SetMaterial(Material(Lighting::Unlit));
    _checkerSR = AddProp("track/finish_checker", {middle.x, kBannerY}, 1);
    _checkerSR->SetMaterial(glowing);
    _checkerSR->Owner().Add<Light>(LightSettings{.innerRadius = 5, .outerRadius = 12});
    for (const float x : {0.0f, kGateWidth}) {
        _otherItems.emplace_back(AddProp("track/finish_pole", {x, 0}, 2));
        _poleLines.emplace_back(AddProp("track/finish_pole_line", {x, 0}, 3))->SetMaterial(glowing);
    }
}

void FinishObst::OnTriggerEnter(Collider& other) {
    if (!IsActive() || !LayerHelper::IsPhysicPart(other.Owner())) return;
    // The rover has several parts that may enter; clearing this first lets just one of them finish
    // the race.
    SetIsActive(false);
    FinishAnimation();
    GameModeManager::Instance()->SetGameState(GameModeManager::FINISH);
}

}  // namespace Quarn::GameObstacles
