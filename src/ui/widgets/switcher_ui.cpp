/*
 * Slides a knob and cross-fades the two sides of a switch. A click and `Initialize` both lead to
 * `ChangeStatus`, which builds the motion, raises the event and only then stores the new state.
 * When the motion completes, `ShowTexts` leaves just the text of the current side active.
 */
#include "ui/widgets/switcher_ui.h"

#include "core/texts/text_presets.h"
#include "engine/ui/ui_tweens.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;

using namespace Presets;

namespace {

constexpr float kSwitchAnimTime = 0.2f;

}  // namespace

void SwitcherUI::OnEnable() {
    _parts.textOn->SetText(TextPresets::GetLocalization(InGameText::ON));
    _parts.textOff->SetText(TextPresets::GetLocalization(InGameText::OFF));
    // `OnDisable` drops this subscription, so enabling again does not make one click count twice.
    _onActiveSubscriber += _parts.button->Clicked.Subscribe([this] { ChangeStatus(!_isSwitcherOn, true); });
}

void SwitcherUI::Initialize(bool defaultStatus) {
    // `ChangeStatus` does not compare with the current state and would raise the event even for an
    // unchanged one.
    defaultStatus == _isSwitcherOn ? ShowTexts(defaultStatus) : ChangeStatus(defaultStatus, false);
}

void SwitcherUI::ChangeStatus(bool newStatus, bool withAnimation) {
    const float on = newStatus ? 1 : 0;
    // On a track 100 wide, a knob 40 wide travels to 60, where its right edge meets the end.
    const float knobX = on * (Box().Width() - _parts.knob->Width());
    // A quick second click must not leave two motions pulling at the same knob.
    _motion.Kill();
    _motion = Tween::Sequence(*this)
                  .SetUnscaled()
                  .Append(Tweens::AnchoredMoveX(*_parts.knob, knobX, kSwitchAnimTime))
                  .Join(Tweens::Fade(*_parts.imageOn, on, kSwitchAnimTime))
                  .Join(Tweens::Fade(*_parts.textOn, on, kSwitchAnimTime))
                  .Join(Tweens::Fade(*_parts.imageOff, 1 - on, kSwitchAnimTime))
                  .Join(Tweens::Fade(*_parts.textOff, 1 - on, kSwitchAnimTime))
                  .OnComplete([this, newStatus] { ShowTexts(newStatus); });
    // Jumps to the end of the motion, so the switch already looks right when listeners are told.
    if (!withAnimation) _motion.Complete();
    ChangeStatusEvent.Raise(newStatus);
    _isSwitcherOn = newStatus;
    if (withAnimation) Audio::PlayInterfaceSound(Audio::AudioClipsEnum::SwitchClick);
}

void SwitcherUI::ShowTexts(bool isOn) {
    for (const auto& [text, shown] : {std::pair{_parts.textOn, isOn}, {_parts.textOff, !isOn}}) {
        text->Owner().SetActive(shown);
        text->SetAlpha(shown ? 1 : 0);
    }
}

}  // namespace Quarn::UI
