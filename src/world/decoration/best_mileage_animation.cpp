/*
 * Animates the marker of the best mileage. At rest it bobs up and down, and when the rover touches
 * it, a single celebration spins the star, lights the title letter by letter, then lifts the
 * marker and fades it out. The marker stays spent until the pointer is placed again, which
 * restores its looks and starts the bobbing anew. Each change of animation first kills the
 * sequences held from the one before.
 */
#include "world/decoration/best_mileage_animation.h"

#include <cmath>

#include "core/kinds/audio_kinds.h"
#include "engine/base/format.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "engine/tween/tweens.h"
#include "rover/layer_helper.h"
#include "rover/race/rover_black_box.h"
#include "world/audio/orvik_audio.h"
#include "world/track/track_pointer.h"

using namespace Engine;

namespace {

constexpr float kBob = 0.5f;
constexpr float kBobTime = 0.75f;
constexpr float kRestingTextAlpha = 0.65f;
constexpr float kLetterStep = 0.05f;
constexpr float kRise = 5;

// Reads the tint afresh for each step and replaces only its alpha, so a colour set meanwhile
// survives the fade.
Tween Fade(Renderer& renderer, float alpha, float duration) {
    return Tweens::To<float>(
        renderer, [&renderer] { return renderer.Tint().a; },
        [&renderer](float value) { renderer.SetTint(renderer.Tint().WithAlpha(value)); }, alpha, duration);
}

void SetAlpha(Renderer& renderer, float alpha) {
    renderer.SetTint(renderer.Tint().WithAlpha(alpha));
}

}  // namespace

BestMileageAnimation::BestMileageAnimation(Quarn::Track::GroundedTrackPointer& pointer, Looks looks)
    : _groundedTrackPointer(pointer), _looks(std::move(looks)) {}

void BestMileageAnimation::OnCreate() {
    // Each time the track controller places the marker anew.
    Keep(_groundedTrackPointer->Placed.Subscribe([this] { ResetAnimation(); }));
}

void BestMileageAnimation::OnStart() {
    WriteMileage();
    PlayIdle();
}

void BestMileageAnimation::WriteMileage() {
    // Cuts off the fraction, so 1234.9 is shown as 1234m and never rounded up to a distance that
    // was not reached.
    const auto metres = static_cast<long long>(std::trunc(_groundedTrackPointer->PointerPosition().x));
    _looks.milageText->SetText(Format("{0}m", metres));
}

void BestMileageAnimation::PlayIdle() {
    KillAllAnimations();
    // The top of the bob is measured from the present height: from 3 it rises to 3.5 and returns,
    // 1.5 seconds for the round trip, without end.
    _idleSequence = Tween::Sequence(*this)
                        .Append(Tweens::MoveY(Owner(), Owner().Position().y + kBob, kBobTime))
                        .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void BestMileageAnimation::KillAllAnimations() {
    _idleSequence.Kill();
    _crossSequence.Kill();
    // The letters run in sequences of their own, so killing the crossing alone would leave them
    // playing.
    for (const Tween& letter : _letterSequences) letter.Kill();
    _letterSequences.clear();
}

void BestMileageAnimation::OnTriggerEnter(Collider& other) {
    // The flag stays set after the celebration ends, until ResetAnimation clears it. The rover's
    // other colliders, or a second pass, therefore start nothing.
    if (_isActive || !LayerHelper::IsRoverAndHero(other.Owner())) return;
    // The layer alone is not enough: the collider must also belong to an object with a black box
    // above it.
    if (!other.Owner().GetInParents<Quarn::Physics::RoverBlackBox>()) return;
    PlayCross();
}

void BestMileageAnimation::PlayCross() {
    _isActive = true;
    // The idle sequence moves the same height as the final rise, so it has to stop first.
    KillAllAnimations();
    OrvikAudio::Instance().PlayAudioEffect(Quarn::Audio::AudioClipTypes::Sfx, Quarn::Audio::AudioClipsEnum::NewRecord);

    SpriteRenderer& star = *_looks.star;
    SpriteRenderer& white = *_looks.whiteStar;
    WorldText& text = *_looks.milageText;
    // Hidden while the star spins, the text returns as the star shrinks back.
    SetAlpha(text, 0);
    // Steps that are joined run beside the last one appended. The spin takes 0.3 seconds and the
    // shrinking 0.05, so the burst comes at 0.35, the fading starts 0.4 later at 0.75, and the
    // whole ends at 1.5. The target of the rise is fixed now: a marker touched at 3.2 goes up to
    // 8.2.
    _crossSequence = Tween::Sequence(*this)
                         .Append(Tweens::Rotate(star.Owner(), {0, 0, -360}, 0.3f, Tweens::Turn::Full))
                         .Join(Tweens::Scale(star.Owner(), 1.5f, 0.25f))
                         .Join(Fade(white, 1, 0.25f).SetEase(Ease::InQuart))
                         .Append(Tweens::Scale(star.Owner(), 1, 0.05f))
                         .Join(Fade(text, 1, 0.05f))
                         .AppendCallback([&white] { white.Owner().SetLocalScale(1); })
                         .AppendCallback([this, &white] {
                             // The white copy of the star swells as it vanishes, starting from the
                             // scale of 1 set just before.
                             Tweens::Scale(white.Owner(), 2.5f, 0.35f);
                             Fade(white, 0, 0.35f);
                             for (std::size_t i = 0; i < _looks.recordTitleList.size(); ++i) {
                                 WorldText& letter = *_looks.recordTitleList[i];
                                 const Color yellow = _looks.yellowColor;
                                 // Each letter waits a little longer than the one before: the
                                 // fourth, with an index of 3, starts after 0.15 seconds. The
                                 // sequences are stored so that a reset can stop them.
                                 _letterSequences.push_back(
                                     Tween::Sequence(*this)
                                         .AppendInterval(static_cast<float>(i) * kLetterStep)
                                         .AppendCallback([&letter] {
                                             // The letter jumps to its large, white state only
                                             // when its turn comes, then shrinks for 0.2 seconds
                                             // and turns yellow in another 0.2.
                                             letter.Owner().SetLocalScale(1.35f);
                                             letter.SetTint(Color::White().WithAlpha(letter.Tint().a));
                                         })
                                         .Append(Tweens::Scale(letter.Owner(), 1, 0.2f).SetEase(Ease::OutCubic))
                                         .Append(Tweens::To<Color>(
                                                     letter, [&letter] { return letter.Tint(); },
                                                     [&letter](Color colour) { letter.SetTint(colour); }, yellow, 0.2f)
                                                     .SetEase(Ease::OutCubic)));
                             }
                         })
                         .AppendInterval(0.4f)
                         .AppendCallback([this] {
                             for (const auto& letter : _looks.recordTitleList)
                                 Fade(*letter, 0, 0.75f).SetEase(Ease::OutCubic);
                         })
                         .Append(Tweens::MoveY(Owner(), Owner().Position().y + kRise, 0.75f).SetEase(Ease::OutCubic))
                         .Join(Fade(text, 0, 0.75f).SetEase(Ease::OutCubic))
                         .Join(Fade(star, 0, 0.75f).SetEase(Ease::OutCubic))
                         .Join(Fade(white, 0, 0.75f).SetEase(Ease::OutCubic))
                         .Join(Fade(*_looks.arrow, 0, 0.75f).SetEase(Ease::OutCubic));
}

void BestMileageAnimation::ResetAnimation() {
    _isActive = false;
    // Before the looks are restored, since a sequence still running would write over them.
    KillAllAnimations();
    // The celebration leaves the letters yellow and faded out, so both colour and alpha are put
    // back.
    for (const auto& letter : _looks.recordTitleList) letter->SetTint(_looks.greyColor.WithAlpha(1));
    SetAlpha(*_looks.milageText, kRestingTextAlpha);
    SetAlpha(*_looks.star, 1);
    // The white star shows only during the flash and is invisible at rest.
    SetAlpha(*_looks.whiteStar, 0);
    _looks.whiteStar->Owner().SetLocalScale(1);
    _looks.star->Owner().SetLocalScale(1);
    _looks.star->Owner().SetLocalAngle(0);
    SetAlpha(*_looks.arrow, 1);
    WriteMileage();
    // Last, because the bob takes the marker's present height as its base.
    PlayIdle();
}
