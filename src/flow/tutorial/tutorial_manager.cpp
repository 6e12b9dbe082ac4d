#include "flow/tutorial/tutorial_manager.h"

#include <algorithm>
#include <cmath>

#include "core/texts/text_presets.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/draw/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/ports.h"
#include "flow/tutorial/tutorial_clickable_element.h"
#include "flow/tutorial/tutorial_pointers_controller.h"
#include "rover/garage/rover_constructor.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::Tutorial {

using namespace Engine;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;
using enum TutorialStep;

namespace {

constexpr char kBasicWheel[] = "part_terra_wheel_basic";
constexpr std::array kUpgradeArc{WheelBasicUpgradeStart, WheelBasicUpgradePartTap, WheelBasicUpgradeButtonPartTap};
/// Long enough for a list to have scrolled, or a window to have opened.
constexpr float kBubbleDelay = 0.4f;
constexpr float kShadowClickDelay = 0.5f;
/// How far the point of a bubble's arrow reaches into the control that it points at.
constexpr float kArrowRest = 16;
/// Between two race bubbles that would touch, in the canvas's units.
constexpr float kBubbleGap = 12;
/// The arrow keeps this far inside its body's ends, clear of the rounded corners.
constexpr float kArrowRoom = 64;
constexpr float kLeastScale = 0.01f;
/// From the middle of the garage's grid.
constexpr Vec2 kSetupWheelCell{0.5f, -3};

}  // namespace

TutorialManager::Setup TutorialManager::SetupOf(TutorialStep step) {
    switch (step) {
        case StartRace: return &TutorialManager::SetUpStartRace;
        case WheelBasicUpgradeStart: return &TutorialManager::SetUpUpgradeStart;
        case WheelBasicUpgradePartTap: return &TutorialManager::SetUpPartTap;
        case WheelBasicUpgradeButtonPartTap: return &TutorialManager::SetUpUpgradeButtonTap;
        case WheelBasicUpgradeCloseWindow: return &TutorialManager::SetUpCloseWindow;
        case WheelBasicUpgradeMoveToConstructor: return &TutorialManager::SetUpMoveToConstructor;
        case XmasRoulette: return &TutorialManager::SetUpXmasRoulette;
        default: return nullptr;
    }
}

void TutorialManager::Step(TutorialStep step, bool ignoreWindowCheck) {
    const Setup setUp = SetupOf(step);
    if (!setUp) return;
    const UI::UIManager& ui = *UI::UIManager::Instance();
    if (!ignoreWindowCheck && (ui.OpenWindowsCount() > 0 || ui.ProcessingWindowsCount() > 0)) return;
    if (_context || IsArcComplete(step)) return;

    _context = std::make_shared<TutorialStepContext>();
    TutorialStepContext& context = *_context;
    context.Step = step;
    context.Handlers += OnPause.Subscribe([this, &context] { ResetActiveState(context); });
    // A step whose control is missing would leave the shadow up with nothing to press: it does not start, and the
    // next request tries again.
    if (!(this->*setUp)(context)) return ResetActiveState(context);
    if (context.PreviewObject) context.PreviewObject->SetActive(true);
    EnableClickableShadow(context);
    if (!context.IsShadowInteractable && context.BackButtonHandleWithoutShadowInteractable)
        AddBackButtonHandle(context);
}

bool TutorialManager::IsStepComplete(TutorialStep step) {
    return std::ranges::count(Data::CoreData::BasicUserProgress().TutorialSteps().Value(), static_cast<int>(step)) > 0;
}

void TutorialManager::MarkStepComplete(TutorialStep step) {
    Data::CoreData::BasicUserProgress().AddTutorialStep(static_cast<int>(step));
}

bool TutorialManager::IsArcComplete(TutorialStep step) {
    return std::ranges::count(kUpgradeArc, step) > 0 ? std::ranges::all_of(kUpgradeArc, IsStepComplete)
                                                     : IsStepComplete(step);
}

// The steps

bool TutorialManager::SetUpStartRace(TutorialStepContext& context) {
    context.EnableBackground = false;
    // The race's back key pauses it, and the pause window would open under this shadow, out of reach.
    context.HoldsBackKey = true;
    context.PreviewObject = _startRacePreviewObject;
    for (const RaceBubble& entry : _raceBubbles) entry.bubble.text->SetText(GetLocalization(entry.text));
    bool hasPedal = false;
    for (const auto pedal : {TutorialTarget::Throttle, TutorialTarget::Brake, TutorialTarget::Boost}) {
        const Ref<Object> control = TutorialTarget::Find(pedal);
        hasPedal = hasPedal || control;
        RunForStep(Highlight(control));
    }
    RunForStep(FollowRaceControls());
    return hasPedal;
}

bool TutorialManager::SetUpUpgradeStart(TutorialStepContext& context) {
    context.NextStep = WheelBasicUpgradePartTap;
    const Ref<Object> button = TutorialTarget::Find(TutorialTarget::PartsButton);
    if (!button) return false;
    TutorialGaragePort->ShowPartsBubble(GetLocalization(InGameText::BUBBLE_CAN_UPGRADE));
    RunForStep(Highlight(button));
    return true;
}

bool TutorialManager::SetUpPartTap(TutorialStepContext& context) {
    context.NextStep = WheelBasicUpgradeButtonPartTap;
    context.IsIgnoreWindowCheckOnNextStep = true;
    const Ref<Object> card = TutorialGaragePort->FindCard(kBasicWheel);
    if (!card) return false;
    context.PreviewObject = _partTapBubble.object;
    _partTapBubble.text->SetText(GetLocalization(InGameText::BUBBLE_PRESS_IT));

    TutorialGaragePort->ScrollToCard(kBasicWheel);
    TutorialGaragePort->SetListScrolling(false);
    RunForStep(Highlight(card));
    RunForStep(ShowBubbleAt(card, {RectOf(*card).Width() / 2 + 10, 0}));
    return true;
}

bool TutorialManager::SetUpUpgradeButtonTap(TutorialStepContext& context) {
    context.NextStep = WheelBasicUpgradeCloseWindow;
    context.IsIgnoreWindowCheckOnNextStep = true;
    context.RemoveListenersOnClick = true;
    TutorialGaragePort->SetListScrolling(true);
    const Ref<Object> button = TutorialTarget::Find(TutorialTarget::UpgradeButton);
    if (!button) return false;
    context.PreviewObject = _upgradeButtonBubble.object;
    _upgradeButtonBubble.text->SetText(GetLocalization(InGameText::BUBBLE_PRESS_FOR_UPGRADE));
    RunForStep(Highlight(button));
    // It hangs below the button, its arrow's point on the middle of the lower edge: above it, the bubble would hide
    // the figures that the upgrade is about to raise, or the line that says what the top level adds.
    const Rect area = RectOf(*button).LocalRect();
    RunForStep(ShowBubbleAt(button, {area.Centre().x, area.min.y + kArrowRest}));

    // The back key would close the window under the shadow and leave nothing to press.
    if (const Ref<UI::WindowUI> window = button->GetInParents<UI::WindowUI>()) {
        const bool wasLocked = window->IsBackButtonLock();
        window->SetIsBackButtonLock(true);
        context.Handlers += Subscription([window, wasLocked] {
            if (window) window->SetIsBackButtonLock(wasLocked);
        });
    }
    return true;
}

bool TutorialManager::SetUpCloseWindow(TutorialStepContext& context) {
    context.EnableShadow = false;
    context.NextStep = WheelBasicUpgradeMoveToConstructor;
    const Ref<UI::WindowUI> doubling = UI::UIManager::Instance()->GetWindowByType(UI::UiWindows::PartDoubling);
    if (!doubling) return false;
    context.Handlers += doubling->OnCloseFinished.SubscribeOnce([this, &context] {
        if (!Runtime::Current().IsQuitting()) OnClickPerform(context);
    });
    return true;
}

bool TutorialManager::SetUpMoveToConstructor(TutorialStepContext& context) {
    context.IsShadowInteractable = true;
    context.OnPointerDownEnd = true;
    const Ref<Object> card = TutorialGaragePort->FindCard(kBasicWheel);
    const Ref<Camera> camera = Camera::Main();
    if (!card || !camera) return false;
    RunForStep(Highlight(card));
    const Vec2 cell = camera->WorldToScreen(RoverConstructor::Instance()->Owner().TransformPoint(kSetupWheelCell));
    _pointerController->ShowFor(*card);
    _pointerController->MovePointerFromTo(TutorialGaragePort->CardHomePosition(kBasicWheel), cell, 1, {}, true);
    return true;
}

bool TutorialManager::SetUpXmasRoulette(TutorialStepContext& context) {
    context.IsShadowInteractable = true;
    const Ref<Object> arm = TutorialTarget::Find(TutorialTarget::RouletteArm);
    if (!arm) return false;
    RunForStep(Highlight(arm));
    // The offsets are in the canvas's units, and the hand's points in pixels.
    const float pixels = Owner().Get<Canvas>()->ScaleFactor();
    const Vec2 middle = Vec2(arm->Position()) - Vec2(60, 0) * pixels;
    const Vec2 reach = Vec2(0, RectOf(*arm).Height() * 0.8f / 2) * pixels;
    _pointerController->ShowFor(*arm);
    _pointerController->MovePointerFromTo(middle + reach, middle - reach, 1, {}, true);
    return true;
}

// Showing a step

void TutorialManager::RunForStep(Routine routine) {
    _context->Handlers += Subscription([running = StartRoutine(std::move(routine))] { running.Stop(); });
}

Routine TutorialManager::Highlight(Ref<Object> control) {
    co_await EndOfFrame();
    if (!control) co_return;
    auto& element = control->Add<TutorialClickableElement>();
    element.Init(_context);
    _context->Handlers += element.OnClick.Subscribe([this](TutorialStepContext& context) { OnClickPerform(context); });
    _context->ClickableElementList.emplace_back(element);
}

Routine TutorialManager::ShowBubbleAt(Ref<Object> target, Vec2 offset) {
    const Ref<Object> bubble = _context->PreviewObject;
    co_await EndOfFrame();
    bubble->SetActive(false);
    co_await Seconds(kBubbleDelay);
    bubble->SetActive(true);
    // It keeps its place when the screen is resized.
    while (target) {
        bubble->SetPosition(Vec2(target->Position()) + offset * Vec2(target->WorldScale()));
        co_await NextFrame();
    }
}

Routine TutorialManager::FollowRaceControls() {
    std::vector<Ref<Object>> targets;
    targets.reserve(_raceBubbles.size());
    for (const RaceBubble& entry : _raceBubbles) targets.emplace_back(TutorialTarget::Find(entry.target));
    std::vector<Rect> placed;
    for (;;) {
        placed.clear();
        for (std::size_t i = 0; i < targets.size(); ++i) {
            RaceBubble& entry = _raceBubbles[i];
            const bool isShown = targets[i] && targets[i]->IsActive();
            entry.bubble.object->SetActive(isShown);
            if (!isShown) continue;
            const Rect area = RectOf(*targets[i]).WorldBounds();
            entry.bubble.object->SetPosition(area.min + area.Size() * entry.anchor);
            placed.push_back(SlideClear(entry, placed));
        }
        co_await NextFrame();
    }
}

// On a narrow screen the controls stand close, and bubbles above them would cover each other. A body slides along
// the edge that its arrow stands on, the arrow staying on its target, to the nearest place clear of the others.
Rect TutorialManager::SlideClear(RaceBubble& entry, const std::vector<Rect>& placed) {
    Object& body = *entry.bubble.text->Owner().Parent();
    UiRect& bodyRect = RectOf(body);
    UiRect& arrowRect = RectOf(*body.Find("Arrow"));
    // A bubble that pops in starts from nothing: it keeps its place until it has a size to be measured by.
    if (const Vec3 grown = body.WorldScale(); std::min(grown.x, grown.y) < kLeastScale) return bodyRect.WorldBounds();
    bodyRect.SetAnchoredPosition(bodyRect.AnchoredPosition() - entry.slide);
    arrowRect.SetAnchoredPosition(arrowRect.AnchoredPosition() + entry.slide);
    entry.slide = {};

    const Rect home = bodyRect.WorldBounds();
    const Vec2 tip(entry.bubble.object->Position());
    const int axis = tip.y < home.min.y || tip.y > home.max.y ? 0 : 1;
    const float scale = Vec2(body.WorldScale())[axis];
    const float room = kArrowRoom * scale;
    const float gap = kBubbleGap * scale;
    const float lowest = tip[axis] + room - home.max[axis];
    const float highest = tip[axis] - room - home.min[axis];
    const auto shifted = [&](float by) {
        Rect moved = home;
        moved.min[axis] += by;
        moved.max[axis] += by;
        return moved;
    };
    const auto isClear = [&](float by) {
        return std::ranges::none_of(placed, [moved = shifted(by)](const Rect& other) { return moved.Overlaps(other); });
    };
    std::vector<float> candidates{0};
    for (const Rect& other : placed) {
        candidates.push_back(other.max[axis] + gap - home.min[axis]);
        candidates.push_back(other.min[axis] - gap - home.max[axis]);
    }
    float best = 0;
    bool found = false;
    for (const float candidate : candidates) {
        const float by = std::clamp(candidate, lowest, highest);
        if (isClear(by) && (!found || std::abs(by) < std::abs(best))) {
            best = by;
            found = true;
        }
    }
    Vec2 slide{};
    slide[axis] = best / scale;
    entry.slide = slide;
    bodyRect.SetAnchoredPosition(bodyRect.AnchoredPosition() + slide);
    arrowRect.SetAnchoredPosition(arrowRect.AnchoredPosition() - slide);
    return shifted(best);
}

void TutorialManager::EnableClickableShadow(TutorialStepContext& context) {
    _shadowButton->SetEnabled(context.EnableShadow && context.IsShadowInteractable);
    _shadowCanvas->SetActive(context.EnableShadow);
    _coversScreen.Set(context.EnableShadow);
    UI::UIManager& ui = *UI::UIManager::Instance();
    _backKeyHold = context.EnableShadow && context.HoldsBackKey ? ui.HoldBackKey() : Subscription();
    // Under the dim, only the lifted controls' own tips and hands are shown: any other would point past the lesson.
    const bool dims = context.EnableShadow && context.EnableBackground;
    ui.SetShadow(dims ? [](const Object& object) { return object.GetInParents<TutorialClickableElement>() != nullptr; }
                      : std::function<bool(const Object&)>());
    if (!context.EnableShadow) {
        _shadowListeners.Clear();
        return;
    }
    _backgroundImage->SetEnabled(context.EnableBackground);
    if (context.IsShadowInteractable) RunForStep(ListenToShadow());
}

Routine TutorialManager::ListenToShadow() {
    co_await Seconds(kShadowClickDelay);
    TutorialStepContext& context = *_context;
    _shadowListeners += _shadowButton->Clicked.Subscribe([this, &context] { OnShadowClickPerform(context); });
    AddBackButtonHandle(context);
}

void TutorialManager::AddBackButtonHandle(TutorialStepContext& context) {
    context.Handlers +=
        UI::UIManager::Instance()->OnBackButtonPress.SubscribeOnce([this, &context] { OnClickPerform(context); });
}

// Ending a step

void TutorialManager::HideHighlights(TutorialStepContext& context) {
    if (context.PreviewObject) context.PreviewObject->SetActive(false);
    for (const auto& element : std::exchange(context.ClickableElementList, {})) {
        if (element) element->DestroyComponent();
    }
    context.EnableShadow = false;
    EnableClickableShadow(context);
}

void TutorialManager::OnClickPerform(TutorialStepContext& context) {
    if (!context.IsEndStepOnClick) return HideHighlights(context);
    const TutorialStep next = context.NextStep;
    const bool ignoreWindowCheck = context.IsIgnoreWindowCheckOnNextStep;
    MarkStepComplete(context.Step);
    ResetActiveState(context);
    Step(next, ignoreWindowCheck);
}

void TutorialManager::ResetActiveState(TutorialStepContext& context) {
    HideHighlights(context);
    _pointerController->HideAll();
    context.Dispose();
    _context = nullptr;
}

}  // namespace Quarn::Tutorial
