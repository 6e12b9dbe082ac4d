/*
 * Runs the doubling show: fills in the texts from the part's config, hides what is to appear
 * later, and plays one sequence that brings in icon, header, texts and button. SetWindowConfig has
 * to come before Open, which reads the config and then starts the show. PlayPartDoublingAnim sets
 * the widgets' starting values, and Close rewinds the sequence before the base class closes the
 * window.
 */
#include "ui/menus/upgrade/part_doubling_window.h"

#include "core/texts/text_presets.h"
#include "data/catalogue/rover_part_data_item.h"
#include "data/progress/core_data.h"
#include "data/progress/user_part.h"
#include "data/progress/user_progress.h"
#include "engine/draw/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "rover/garage/rover_model_element.h"
#include "ui/kit/kit.h"
#include "ui/menus/upgrade/part_doubling_animation_ui.h"
#include "ui/motion/element_animations.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

/// Continue stands switched on more than a second before it fades in, and it takes taps only once the fade has brought
/// it this far into sight: a tap where it will stand must not close the window from under a player who sees no button.
constexpr float kTappableAlpha = 0.5f;

}  // namespace

void PartDoublingWindow::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    WindowUI::SetWindowConfig(config);
    // A config of another type becomes null here; Open and PlayPartDoublingAnim test for that and
    // play the show without filling in the part's name or icon.
    _partWindowConfig = std::dynamic_pointer_cast<ConstructorPartWindowConfig>(config);
}

void PartDoublingWindow::InitTextFields() {
    _headerText->SetText(GetLocalization(InGameText::RECEIVE_EXTRA_PART));
}

void PartDoublingWindow::InitButtons() {
    BindClick(_continueButton, [this] { Close(); });
}

void PartDoublingWindow::Open(bool isForce) {
    WindowUI::Open(isForce);
    _starParticles->Owner().SetActive(false);
    if (_partWindowConfig && _partWindowConfig->ModelElement) {
        const auto& part = _partWindowConfig->ModelElement->PartDataItem();
        _partNameText->SetText(GetLocalization(part.LocalizationName()));
        // A part with no progress entry counts as one copy, so the line reads ×1.
        const auto* owned = Data::CoreData::BasicUserProgress().GetRoverPartProgressByID(part.ID());
        _extraCopyText->SetText(GetLocalization(InGameText::PART_COUNT) + "  ×" +
                                std::to_string(owned ? owned->Count.Value() : 1));
    }
    PlayPartDoublingAnim();
}

void PartDoublingWindow::PlayPartDoublingAnim() {
    _continueButton->Owner().SetActive(false);
    if (_partWindowConfig && _partWindowConfig->ModelElement) {
        _partDoublingAnim->SetIcon(Sprite::Find(_partWindowConfig->ModelElement->PartDataItem().IconModelElement()));
    }
    _extraCopyText->SetColor(Kit::kWhite.WithAlpha(0));
    _partNameText->SetColor(Kit::kWhite.WithAlpha(0));
    _starParticles->Owner().SetActive(false);
    _partNameText->Owner().SetActive(false);
    // The group's alpha keeps the button out of sight even after its object is switched on partway
    // through the sequence.
    _continueCanvas->SetAlpha(0);
    // Until then, taps fall through to the backdrop, which does nothing.
    _continueCanvas->SetBlocksPointers(false);
    const Tween continueFade =
        Tweens::Fade(*_continueCanvas, 1, 0.3f).SetDelay(1.2f).OnUpdate([canvas = _continueCanvas] {
            // This runs on the fade's updates, and the captured reference is tested because the
            // group may be gone by then.
            if (canvas && canvas->Alpha() >= kTappableAlpha) canvas->SetBlocksPointers(true);
        });

    // A show still running would drive the same widgets as the new one.
    _mainSequence.Kill();
    // The idle float is joined, not appended, and so are the fades after it: it has no end, so
    // nothing placed behind it would get its turn.
    _mainSequence = Tween::Sequence(*this)
                        .AppendInterval(_doublingAnimDelay)
                        .Append(_partDoublingAnim->GetAnimationSequence().SetDelay(0.05f).OnStart(
                            [] { Audio::PlayInterfaceSound(Audio::AudioClipsEnum::PartUpgradeFlash); }))
                        .Append(_headerAnimation->GetAnimationSequence())
                        .AppendCallback([button = _continueButton] {
                            if (button) button->Owner().SetActive(true);
                        })
                        .AppendInterval(0.15f)
                        .Join(_partDoublingAnim->GetIdleAnimationSequence().OnStart([this] {
                            _partNameText->Owner().SetActive(true);
                            _starParticles->Owner().SetActive(true);
                            _starParticles->Play();
                        }))
                        .Join(Tweens::Fade(*_partNameText, 1, 0.2f).SetDelay(0.1f))
                        .Join(Tweens::Fade(*_extraCopyText, 1, 0.2f).SetDelay(0.1f))
                        .Join(continueFade)
                        .Keep();
}

void PartDoublingWindow::Close() {
    // Killing alone would leave the widgets wherever the show had got to, so the rewind takes them
    // back to the start first.
    if (_mainSequence.IsAlive()) {
        _mainSequence.Rewind();
        _mainSequence.Kill();
    }
    WindowUI::Close();
}

}  // namespace Quarn::UI
