/*
 * Cross-fades a lamp by laying a lit sprite over an unlit one and changing the lit one's alpha
 * together with a point light. Enable and Disable activate what the fade needs, start it through
 * FadeTo, and deactivate what is no longer seen when it completes.
 */
#include "world/platforms/checkpoint_lamp.h"

#include "core/presets/sorting_presets.h"
#include "engine/draw/light.h"
#include "engine/tween/tweens.h"
#include "world/layout/track_sprites.h"

using namespace Engine;
using Quarn::Presets::SortingPresets::kTrack;

namespace Quarn::GameObstacles {
namespace {

constexpr float kFadeTime = 0.25f;
constexpr float kEnableLightIntensity = 90;
constexpr Color kLightColor = Color::Hex(0x9be85a, 0.2f);

}  // namespace

void CheckpointLamp::Enable() {
    _enableLampRenderer->Owner().SetActive(true);
    _pointLight->Owner().SetActive(true);
    FadeTo(1, kEnableLightIntensity);
    // Attached after FadeTo, because that call replaces _fadeTween. The unlit sprite stays until
    // the lit one covers it fully, so no gap shows during the fade.
    _fadeTween.OnComplete([this] { _disableLampRenderer->Owner().SetActive(false); });
}

void CheckpointLamp::Disable() {
    _disableLampRenderer->Owner().SetActive(true);
    FadeTo(0, 0);
    _fadeTween.OnComplete([this] { _enableLampRenderer->Owner().SetActive(false); });
    _lightTween.OnComplete([this] { _pointLight->Owner().SetActive(false); });
}

void CheckpointLamp::OnAttach() {
    _disableLampRenderer = Track::AddSprite(Owner(), "track/lamp_off", {0, 0}, kTrack, 2);
    // Order 3 puts the lit sprite above the unlit one at 2, which the fade relies on.
    _enableLampRenderer = Track::AddSprite(Owner(), "track/lamp_on", {0, 0}, kTrack, 3);
    _enableLampRenderer->SetMaterial(Material(Lighting::Unlit));
    _enableLampRenderer->SetAlpha(0);
    _pointLight = Track::AddHidden(Owner(), "Light").Add<Light>(LightSettings{.color = kLightColor, .intensity = 0});
}

void CheckpointLamp::FadeTo(float alpha, float intensity) {
    _fadeTween.Kill();
    _lightTween.Kill();
    // Both fades start from the present values, so a lamp switched off at alpha 0.4 dims from
    // there without a jump, still over the full 0.25 seconds.
    _fadeTween = Tweens::Value(*this, _enableLampRenderer->Tint().a, alpha, kFadeTime,
                               [this](float value) { _enableLampRenderer->SetAlpha(value); });
    _lightTween = Tweens::Value(*this, _pointLight->settings.intensity, intensity, kFadeTime,
                                [this](float value) { _pointLight->settings.intensity = value; });
}

}  // namespace Quarn::GameObstacles
