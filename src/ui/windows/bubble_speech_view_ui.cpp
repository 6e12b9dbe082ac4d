/*
 * Pops a speech bubble in and out by scaling its object. Opening, closing and clicking all go
 * through `RestartFrom`, which ends the running sequence and sets a known starting size for the
 * next.
 */
#include "ui/windows/bubble_speech_view_ui.h"

#include "engine/tween/tweens.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

constexpr float kPopTime = 0.3f;

}  // namespace

void BubbleSpeechViewUI::SetInfo(std::string header, std::string description) {
    _uiTextHeader->SetText(std::move(header));
    if (_uiTextDescription) _uiTextDescription->SetText(std::move(description));
}

void BubbleSpeechViewUI::Open(bool isForce) {
    RestartFrom(0).AppendInterval(OpenPrependInterval).Append(Grow());
    ViewUI::Open(isForce);
}

void BubbleSpeechViewUI::Close() {
    RestartFrom(1).Append(Shrink());
    ViewUI::Close();
}

void BubbleSpeechViewUI::OnEnable() {
    // A click does not close the bubble: it shrinks away and grows back, 0.3 s each way.
    _click += _uiButtonClose->Clicked.Subscribe([this] { RestartFrom(1).Append(Shrink()).Append(Grow()); });
}

void BubbleSpeechViewUI::OnDisable() {
    _click.Clear();
    if (_uiButtonClose) _uiButtonClose->Clicked.Clear();
    ViewUI::OnDisable();
}

Tween BubbleSpeechViewUI::RestartFrom(float scale) {
    // Without this an interrupted sequence would go on scaling the object against the new one.
    _sequence.Kill();
    Owner().SetLocalScale(scale);
    return _sequence = Tween::Sequence(*this);
}

Tween BubbleSpeechViewUI::Grow() {
    return Tweens::Scale(Owner(), 1.0f, kPopTime).SetEase(Ease::OutBack);
}

Tween BubbleSpeechViewUI::Shrink() {
    return Tweens::Scale(Owner(), 0.0f, kPopTime).SetEase(Ease::InBack);
}

}  // namespace Quarn::UI
