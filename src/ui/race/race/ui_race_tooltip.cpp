/*
 * Plays the banner with one tween sequence at a time. Show resets the look, unrolls the background
 * and then brings in the header; Close rolls it up, fades it and deactivates the object. Each
 * kills the sequence in progress first, so the later call wins.
 */
#include "ui/race/race/ui_race_tooltip.h"

#include "core/texts/text_presets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace Quarn::UI {

using namespace Engine;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

void UiRaceTooltip::Instance() {
    _uiTextHeader->SetText(GetLocalization(InGameText::CHECKPOINT));
}

void UiRaceTooltip::Show(bool autoClose) {
    _openAnim.Kill();
    Object& background = _uiImageBackground->Owner();
    Object& header = _uiTextHeader->Owner();
    background.SetLocalScale(Vec3(0, 1, 0));
    header.SetLocalScale(Vec3(_itemStartScale, 0));
    _uiTextHeader->SetAlpha(0);
    // Close leaves the background at alpha 0, so without this a second Show would unroll unseen.
    _uiImageBackground->SetAlpha(1);
    Owner().SetActive(true);
    _openAnim = Tween::Sequence(*this)
                    .Append(Tweens::ScaleX(background, 1, _scaleAnimationTime))
                    .Append(Tweens::Fade(*_uiTextHeader, 1, 0.5f))
                    .Join(Tweens::Scale(header, 1.0f, 0.2f));
    // With the default times, closing begins 0.3 + 0.5 + 2 = 2.8 s after the call.
    if (autoClose) _openAnim.AppendInterval(TooltipActiveTime).AppendCallback([this] { Close(); });
}

void UiRaceTooltip::Close() {
    _openAnim.Kill();
    _openAnim = Tween::Sequence(*this)
                    .Append(Tweens::ScaleX(_uiImageBackground->Owner(), 0, _scaleAnimationTime))
                    .Join(Tweens::Fade(*_uiTextHeader, 0, 0.15f))
                    .Join(Tweens::Fade(*_uiImageBackground, 0, _scaleAnimationTime))
                    .AppendCallback([this] { Owner().SetActive(false); });
}

}  // namespace Quarn::UI
