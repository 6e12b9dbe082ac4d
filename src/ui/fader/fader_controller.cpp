/*
 * Drives the full-screen covers by a coverage value from 0, open, to 1, hidden. Both fades go
 * through `Run`, which switches the cover on, shows the start value and subscribes to a lerp that
 * feeds `ShowCover` until it ends. Plain covers turn coverage into alpha, and the cloud cover
 * turns it into the distance of two banks from the screen. The covers must exist before a fade
 * starts.
 */
#include "ui/fader/fader_controller.h"

#include <algorithm>

#include "core/time/lerp.h"

namespace Quarn::UI {

using namespace Engine;
using CoreToolkit::CoreToolkitLerp;

namespace {

constexpr float kCanvasFadeTime = 0.2f;
constexpr float kCloudFadeTime = 1;
/// How many screen widths to the side a bank of clouds waits.
constexpr float kCloudTravel = 2;

void Shift(UiRect& holder, float screenWidths) {
    // The holder stays one screen wide: -1.5 gives anchors from -1.5 to -0.5, wholly off the left
    // side.
    holder.SetAnchors({screenWidths, 0}, {screenWidths + 1, 1});
}

}  // namespace

void FaderController::FadeIn(Callback callback, FaderTypeEnum faderType) {
    Run(faderType, 1, 0, [this, faderType, callback = std::move(callback)] {
        if (callback) callback();
        SetActiveFader(faderType, false);
    });
}

void FaderController::FadeOut(Callback callback, FaderTypeEnum faderType) {
    Run(faderType, 0, 1, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

void FaderController::Run(FaderTypeEnum faderType, float from, float to, Callback atEnd) {
    const bool isCloud = faderType == FaderTypeEnum::Cloud;
    SetActiveFader(faderType, true);
    // Without both banks there is nothing to move, so the end runs at once, before this call
    // returns.
    if (isCloud && !(_cloudHolder1 && _cloudHolder2)) return atEnd();
    ShowCover(faderType, from);

    std::erase_if(_fades, [](const auto& fade) { return fade->ended; });
    // Each fade has its own allocation, so the reference captured below stays valid when the
    // vector grows or drops other entries.
    Fade& fade = *_fades.emplace_back(std::make_shared<Fade>());
    const auto lerp = CoreToolkitLerp::Start(from, to, isCloud ? kCloudFadeTime : kCanvasFadeTime);
    fade.listening += lerp->OnLerpUpdate.Subscribe(
        [this, faderType](const CoreToolkitLerp& step) { ShowCover(faderType, step.Value()); });
    fade.listening +=
        lerp->OnLerpEnd.Subscribe([this, &fade, faderType, to, atEnd = std::move(atEnd)](const CoreToolkitLerp&) {
            fade.ended = true;
            // The exact end value is written before the callback runs, whatever the last step was.
            ShowCover(faderType, to);
            atEnd();
        });
}

void FaderController::ShowCover(FaderTypeEnum faderType, float covered) {
    if (faderType != FaderTypeEnum::Cloud) {
        _canvasAlpha = covered;
        ChangeTargetAlpha(faderType);
    } else if (_cloudHolder1 && _cloudHolder2) {
        // At a coverage of 0.25 each bank is 1.5 widths away. The clamp keeps the banks from
        // crossing over if the value passes 1.
        const float away = (1 - Clamp01(covered)) * kCloudTravel;
        Shift(*_cloudHolder1, -away);
        Shift(*_cloudHolder2, away);
        ResetCloudAnchoredPosition();
    }
}

bool FaderController::Covers() const {
    return std::ranges::any_of(_covers,
                               [](const Engine::Ref<Engine::Object>& cover) { return cover && cover->IsActive(); });
}

void FaderController::SetActiveFader(FaderTypeEnum faderType, bool isActive) {
    Cover(faderType)->SetActive(isActive);
}

void FaderController::DisableAllFaders() {
    for (const auto& cover : _covers) cover->SetActive(false);
}

void FaderController::ChangeTargetAlpha(FaderTypeEnum faderType) {
    // The cloud cover has no group, so this does nothing for it.
    if (auto* group = Cover(faderType)->Get<CanvasGroup>()) group->SetAlpha(_canvasAlpha);
}

void FaderController::ResetCloudAnchoredPosition() {
    _cloudHolder1->SetAnchoredPosition({0, 0});
    _cloudHolder2->SetAnchoredPosition({0, 0});
}

}  // namespace Quarn::UI
