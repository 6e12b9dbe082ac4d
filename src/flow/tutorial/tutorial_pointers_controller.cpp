/*
 * Plays the tutorial's hand as one tween sequence: it waits, presses, drags and lets go, then
 * either returns to its start or disappears. Both ways of starting set the carried part first and
 * then call `StartDrag`, which kills the old sequence and builds the shared steps; the caller
 * appends its own ending. Being covered by a window only disables the canvas component, so the
 * sequence keeps its time and the hand reappears in mid-course.
 */
#include "flow/tutorial/tutorial_pointers_controller.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::Tutorial {

using namespace Engine;

namespace {

constexpr char kOpenPointerSprite[] = "ui/icons/hand";
constexpr char kTapPointerSprite[] = "ui/tutorial/hand_tap";
constexpr float kCarriedAlpha = 0.725f;
constexpr float kPauseTime = 0.35f;
constexpr float kRingTime = 0.5f;
constexpr float kDragTime = 1;
constexpr float kReturnTime = 0.2f;

Image& AddPicture(Object& parent, std::string name, std::string_view sprite, float size) {
    auto& image =
        UiRect::Create(std::move(name), &parent).Place(Anchor::kCentre, {0, 0}, Vec2(size)).Owner().Add<Image>(sprite);
    // The hand lies over the control that it explains, so its pictures must not catch the taps.
    image.SetHitTarget(false);
    image.SetKeepsAspect(true);
    return image;
}

}  // namespace

void TutorialPointersController::OnAttach() {
    _pointerCanvas = UiRect::Create("PointerCanvas", &Owner()).Stretch().Owner();
    _pointerCanvas->Add<Canvas>(kOrder);
    // The ring is a child of the canvas and not of the tip, so it stays where the press was while
    // the hand moves on.
    _circlePointer = AddPicture(*_pointerCanvas, "TapRing", "ui/kit/ring", 110);
    _tip = UiRect::Create("Pointer", _pointerCanvas).Owner();
    _rollerPart = AddPicture(*_tip, "CarriedPart", "", 170);
    _rollerPart->Owner().SetActive(false);
    _pointer = AddPicture(*_tip, "Hand", kOpenPointerSprite, 190);
    _pointerCanvas->SetActive(false);
}

void TutorialPointersController::OnCreate() {
    // A window that opens in the late step covers the hand before that frame is drawn.
    if (const auto ui = UI::UIManager::Find())
        _windowOpened = ui->WindowWasOpened.Subscribe([this](UI::WindowUI&) { HideIfCovered(); });
}

void TutorialPointersController::HideIfCovered() {
    const auto ui = UI::UIManager::Find();
    _pointerCanvas->Get<Canvas>()->SetEnabled(!ui || !ui->IsCovered(ShownFor()));
}

bool TutorialPointersController::IsShowing() const {
    // `HideAll` and the end of a single drag switch the canvas object off, while a covering window
    // disables only its component, so both are checked.
    return _pointerCanvas->IsActive() && _pointerCanvas->Get<Canvas>()->IsEnabled() && _tip->IsActiveSelf();
}

void TutorialPointersController::Carry(const Sprite& part) {
    _rollerPart->Owner().SetActive(static_cast<bool>(part));
    if (part) _rollerPart->SetSprite(part);
}

void TutorialPointersController::MovePointerFromTo(Vec2 from, Vec2 to, float timeScale, const Sprite& carriedPart,
                                                   bool isLoop) {
    Carry(carriedPart);
    StartDrag(from, to);
    // The way back adds 0.2 s to the 2.7 s of `StartDrag`: a round takes 2.9 s at a time scale of
    // 1, and 1.45 s at 2. Without a loop, the hand stays in sight at `from`.
    _sequence.Append(Tweens::Move(*_tip, from, kReturnTime).From(to).SetEase(Ease::OutCubic)).SetTimeScale(timeScale);
    if (isLoop) _sequence.SetLoops(Tween::kEndless);
}

void TutorialPointersController::MovePointerFromToOnce(Vec2 from, Vec2 to, float delay, const Sprite& carriedPart) {
    Carry(carriedPart);
    StartDrag(from, to);
    // `StartDrag` has already shown the hand, so it rests at `from` during the delay.
    _sequence.SetDelay(delay).OnComplete([this] { _pointerCanvas->SetActive(false); });
}

void TutorialPointersController::HideAll() {
    _sequence.Kill();
    _tip->SetActive(false);
    _pointerCanvas->SetActive(false);
}

void TutorialPointersController::StartDrag(Vec2 from, Vec2 to) {
    _sequence.Kill();
    _circlePointer->SetAlpha(0);
    _rollerPart->SetAlpha(0);
    _pointerCanvas->SetActive(true);
    // Checked at once, so that a hand started under a window does not show until the next late
    // update.
    HideIfCovered();
    _tip->SetActive(true);
    _tip->SetPosition(from);
    ShowHand(kOpenPointerSprite);

    // The times are 0.35 before the press, 0.35 held, 1 for the drag, 0.5 at rest and 0.5 for the
    // fade.
    _sequence = Tween::Sequence(*this)
                    .AppendInterval(kPauseTime)
                    .AppendCallback([this] { Press(); })
                    .AppendInterval(kPauseTime)
                    .Append(Tweens::Move(*_tip, to, kDragTime).SetEase(Ease::OutCubic))
                    .AppendCallback([this] {
                        ShowHand(kOpenPointerSprite);
                        Tweens::Scale(_rollerPart->Owner(), 0.9f, 0.15f);
                    })
                    .AppendInterval(0.5f)
                    .Append(Tweens::Fade(*_rollerPart, 0, 0.5f));
}

void TutorialPointersController::ShowHand(std::string_view sprite) {
    _pointer->SetSprite(sprite);
    // Each picture has its own pivot. Taking it over after the change keeps that point on the tip
    // when the open and the pressing hand are swapped.
    _pointer->Box().SetPivot(_pointer->GetSprite().Pivot());
}

void TutorialPointersController::Press() {
    ShowHand(kTapPointerSprite);
    // In a loop, the last round left the part at a scale of 0.9 and faded out, so both are set
    // anew.
    _rollerPart->Owner().SetLocalScale(1.0f);
    _rollerPart->SetAlpha(kCarriedAlpha);
    _circlePointer->Owner().SetPosition(_tip->Position());
    // The ring runs beside the sequence: its 0.5 s outlast the 0.35 s hold, and it fades while the
    // drag begins.
    Tweens::Scale(_circlePointer->Owner(), 2.0f, kRingTime).From(Vec3(0));
    Tweens::Fade(*_circlePointer, 0, kRingTime).From(1.0f);
}

}  // namespace Quarn::Tutorial
